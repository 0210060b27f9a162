#pragma once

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
  /// between Chinese or Japanese characters, or failing that anywhere.
  Lines Break(float width) const;

 private:
  bool MayBreakBefore(int index) const;

  std::vector<Character> characters_;
  std::vector<double> starts_{0};
};

}  // namespace engine
