#pragma once

#include <string_view>
#include <vector>

namespace Zelvik {

/// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no
/// surrogates and nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

/// The characters of a UTF-8 text, as views into it.
inline std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

}  // namespace Zelvik
