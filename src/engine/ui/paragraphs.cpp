#include "engine/ui/paragraphs.h"

#include <algorithm>
#include <span>

#include "engine/render/typeface.h"

namespace engine {
namespace {

// What may not start a line: closing marks, and the small kana and other signs that lean on the character
// before them. The Latin marks are among them. What may not end one: opening marks.
constexpr std::u32string_view kClosing =
    U"!%),.:;?]}»’”…‥–—‼⁇⁈⁉、。〃〉》」』】〕〗〙〟，．：；？！％）］｝｣";
constexpr std::u32string_view kLeaning =
    U"々〻゠・ゝゞヽヾ～〜ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view kOpening = U"([{«„‘“（［｛〈《「『【〔〖〘〝｢";
/// A line with fewer characters, marks aside, is short.
constexpr int kShortestLine = 3;

bool Closes(char32_t code) { return kClosing.find(code) != kClosing.npos; }
bool NeverFirst(char32_t code) { return Closes(code) || kLeaning.find(code) != kLeaning.npos; }
bool Opens(char32_t code) { return kOpening.find(code) != kOpening.npos; }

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
  if ((Opens(last) && !(spaced && last == U'“')) || NeverFirst(next)) return false;
  const bool hyphenated = last == U'-' && before > 0 && !IsBlank(characters_[before - 1].code);
  return spaced || hyphenated || IsIdeographic(last) || IsIdeographic(next);
}

int Paragraphs::ForcedBreak(int begin, int at) const {
  while (at > begin && (NeverFirst(characters_[at].code) || Opens(characters_[at - 1].code))) --at;
  return at;
}

int Paragraphs::Trimmed(int begin, int end) const {
  while (end > begin && IsBlank(characters_[end - 1].code)) --end;
  return end;
}

bool Paragraphs::IsShort(Line line) const {
  return std::count_if(characters_.begin() + line.begin, characters_.begin() + line.end,
                       [](const Character& character) {
                         return !IsBlank(character.code) && !Closes(character.code);
                       }) < kShortestLine;
}

bool Paragraphs::Lengthen(std::span<Line> lines, float width) const {
  if (!IsShort(lines.back())) return true;
  if (lines.size() < 2) return false;
  Line &above = lines.end()[-2], &line = lines.back();
  // The latest break that gives the line enough.
  int at = above.end - 1;
  while (at > above.begin &&
         (IsBlank(characters_[at].code) || !MayBreakBefore(at) || IsShort({at, line.end})))
    --at;
  if (at <= above.begin || Width(at, line.end) > width) return false;
  const Line keptAbove = above, kept = line;
  above.end = Trimmed(above.begin, at);
  line.begin = at;
  if (Lengthen(lines.first(lines.size() - 1), width)) return true;
  above = keptAbove;
  line = kept;
  return false;
}

Paragraphs::Lines Paragraphs::Break(float width) const {
  Lines lines;
  int begin = 0, chance = 0;
  std::size_t paragraph = 0;  // its first line
  const auto endLine = [&](int next) {
    lines.all.push_back({begin, Trimmed(begin, next)});
    begin = next;
  };
  const auto endParagraph = [&] {
    Lengthen(std::span(lines.all).subspan(paragraph), width);
    paragraph = lines.all.size();
  };
  const int count = static_cast<int>(characters_.size());
  for (int i = 0; i < count; ++i) {
    if (characters_[i].code == U'\n') {
      endLine(i + 1);
      endParagraph();
    }
    if (i <= begin || IsBlank(characters_[i].code)) continue;
    if (MayBreakBefore(i)) chance = i;
    while (i > begin && Width(begin, i + 1) > width) {
      // Without a place to break, a mark stays with its neighbour, and hangs out when it has to.
      const int at = chance > begin ? chance : ForcedBreak(begin, i);
      if (at <= begin) break;
      lines.wordBroken |= chance <= begin;
      endLine(at);
    }
  }
  endLine(count);
  endParagraph();
  for (const Line& line : lines.all) lines.width = std::max(lines.width, Width(line.begin, line.end));
  return lines;
}

}  // namespace engine
