/*
 * Groups a label's visible characters into lines by the height of the caret at each one, so
 * wrapped lines are split as well as those ended by a line feed.
 */
#include "support/text_lines.h"

#include <utility>

#include "engine/ui/rich_text.h"

std::vector<std::string> ShownLines(const engine::Text& label) {
  std::vector<std::string> lines;
  // Meant to lie above every caret, so the first character opens a line before `lines.back()` is
  // used.
  float top = 1e9;
  for (const engine::Character& character : engine::VisibleCharacters(label.text, label.richText)) {
    const float y = label.CaretAt(character.begin).max.y;
    if (std::exchange(top, y) != y) lines.emplace_back();
    lines.back() += label.text.substr(character.begin, character.end - character.begin);
  }
  return lines;
}
