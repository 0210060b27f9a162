#pragma once

#include <span>
#include <vector>

#include "engine/ui/rich_text.h"

namespace engine {

class Typeface;

/// White space and control characters.
bool IsBlank(char32_t code);

/// Measured characters, to be broken into lines. Lengths are in multiples of the font size.
class Paragraphs {
 public:
  struct Line {
    int begin, end;  ///< characters, without the blanks at the end
  };
  struct Lines {
    std::vector<Line> all;  ///< at least one
    float width = 0;
    bool wordBroken = false;
  };

  Paragraphs() = default;
  Paragraphs(std::vector<Character> characters, Typeface& face);

  const std::vector<Character>& characters() const { return characters_; }
  float Width(int begin, int end) const { return static_cast<float>(starts_[end] - starts_[begin]); }

  /// Breaks at line feeds, and where a line would be longer than `width`: at spaces, after hyphens and
  /// between Chinese or Japanese characters, or failing that anywhere. A line never starts with a closing
  /// mark nor ends with an opening one, and a paragraph's last line holds more than two characters besides
  /// its marks where the lines above can spare them.
  Lines Break(float width) const;

 private:
  bool MayBreakBefore(int index) const;
  /// The break at or before `at` that keeps marks on their side, or `begin` when there is none.
  int ForcedBreak(int begin, int at) const;
  /// Leaves out the blanks at the end.
  int Trimmed(int begin, int end) const;
  bool IsShort(Line line) const;
  /// Makes the last line long enough by moving breaks back, as far up as it must, where every line still fits
  /// and keeps enough. False, with the lines as they were, where that cannot be done.
  bool Lengthen(std::span<Line> lines, float width) const;

  std::vector<Character> characters_;
  std::vector<double> starts_{0};
};

}  // namespace engine
