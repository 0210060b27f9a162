#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct Character {
  char32_t code;               ///< U+FFFD for a byte that is no UTF-8
  std::size_t begin, end;      ///< its bytes in the text
  int openTags;                ///< how many colour tags it stands in
  std::optional<Color> color;  ///< the innermost tag's
};

/// The characters that show. A tag that is malformed or closes nothing shows too, as all do without `tags`.
std::vector<Character> VisibleCharacters(std::string_view text, bool tags = true);
/// Characters that show: code points outside colour tags.
int VisibleLength(std::string_view richText);
/// The first `count` visible characters, with every tag that was opened closed.
std::string VisiblePrefix(std::string_view richText, int count);

}  // namespace engine
