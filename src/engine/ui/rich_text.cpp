/*
 * Turns text with colour tags into a list of visible characters, each with its byte range, colour
 * and number of open tags. Length and prefix are both worked out from that list, so they agree on
 * what counts as a character.
 */
#include "engine/ui/rich_text.h"

#include <bit>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Decoded {
  char32_t code;
  std::size_t length;
};

Decoded DecodeFirst(std::string_view utf8) {
  constexpr Decoded kInvalid{U'\uFFFD', 1};
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  // A broken sequence uses up one byte, so decoding goes on at the next and always advances.
  if (length == 1 || length > 4 || length > utf8.size()) return kInvalid;
  // For the bytes C3 A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
  char32_t code = lead & (0x7F >> length);
  for (const char next : utf8.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return kInvalid;
    code = code << 6 | (next & 0x3F);
  }
  return {code, length};
}

/// The colour of the opening tag that the text starts with.
std::optional<Color> OpeningTag(std::string_view text) {
  // A tag without its end or with an unreadable colour is no tag, and its characters show as text.
  if (!text.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = text.find('>');
  return end == text.npos ? std::nullopt : Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
}

}  // namespace

std::vector<Character> VisibleCharacters(std::string_view text, bool tags) {
  std::vector<Character> characters;
  std::vector<Color> open;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (const std::optional<Color> color = tags ? OpeningTag(rest) : std::nullopt) {
      open.push_back(*color);
      // A closing tag with none open falls through and shows as text too.
      at += rest.find('>') + 1;
    } else if (!open.empty() && rest.starts_with(kClose)) {
      open.pop_back();
      at += kClose.size();
    } else {
      const auto [code, length] = DecodeFirst(rest);
      characters.push_back({code, at, at + length, static_cast<int>(open.size())});
      if (!open.empty()) characters.back().color = open.back();
      at += length;
    }
  }
  return characters;
}

int VisibleLength(std::string_view richText) { return static_cast<int>(VisibleCharacters(richText).size()); }

std::string VisiblePrefix(std::string_view richText, int count) {
  const std::vector<Character> characters = VisibleCharacters(richText);
  // The whole text is returned as it is, with any tags after its last character.
  if (count >= std::ssize(characters)) return std::string(richText);
  if (count <= 0) return {};
  const Character& last = characters[count - 1];
  std::string prefix(richText.substr(0, last.end));
  // Closes what is still open at the cut, so the prefix is balanced.
  for (int i = 0; i < last.openTags; ++i) prefix += kClose;
  return prefix;
}

}  // namespace engine
