#include "engine/ui/paragraphs.h"

#include <algorithm>

#include "engine/render/typeface.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»’”…‥–—、。，．：；？！％）］｝〉》」』】〕・～〜ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{«„‘“（［｛〈《「『【〔";

/// Of the scripts that are written without spaces. Korean has them.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F);
}

}  // namespace

bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }

Paragraphs::Paragraphs(std::vector<Character> characters, Typeface& face)
    : characters_(std::move(characters)) {
  for (const Character& character : characters_) {
    const char32_t code = character.code == U'\t' ? U' ' : character.code;
    starts_.push_back(starts_.back() + (code < U' ' ? 0 : face.Measure(code).advance));
  }
}

bool Paragraphs::MayBreakBefore(int index) const {
  const char32_t next = characters_[index].code;
  int before = index - 1;
  while (before > 0 && IsBlank(characters_[before].code)) --before;
  const char32_t last = characters_[before].code;
  const bool spaced = before < index - 1;
  // In German and Russian this mark closes a quotation, so a space after it is a place to break.
  const bool opens = kNeverLast.find(last) != kNeverLast.npos && !(spaced && last == U'“');
  if (opens || kNeverFirst.find(next) != kNeverFirst.npos) return false;
  const bool hyphenated = last == U'-' && before > 0 && !IsBlank(characters_[before - 1].code);
  return spaced || hyphenated || IsIdeographic(last) || IsIdeographic(next);
}

Paragraphs::Lines Paragraphs::Break(float width) const {
  Lines lines;
  int begin = 0, chance = 0;
  const auto endLine = [&](int next) {
    int end = next;
    while (end > begin && IsBlank(characters_[end - 1].code)) --end;
    lines.all.push_back({begin, end});
    lines.width = std::max(lines.width, Width(begin, end));
    begin = next;
  };
  const int count = static_cast<int>(characters_.size());
  for (int i = 0; i < count; ++i) {
    if (characters_[i].code == U'\n') endLine(i + 1);
    if (i <= begin || IsBlank(characters_[i].code)) continue;
    if (MayBreakBefore(i)) chance = i;
    while (i > begin && Width(begin, i + 1) > width) {
      lines.wordBroken |= chance <= begin;
      endLine(chance > begin ? chance : i);
    }
  }
  endLine(count);
  return lines;
}

}  // namespace engine
