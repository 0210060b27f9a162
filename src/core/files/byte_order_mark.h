/*
 * Strips one UTF-8 byte order mark from the start of a text.
 */
#pragma once

#include <string>
#include <string_view>

namespace Zelvik {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string WithoutByteOrderMark(std::string text) {
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace Zelvik
