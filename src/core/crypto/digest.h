#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace Zelvik {

// All as lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha1Hex(std::string_view key, std::string_view bytes);

/// Lower case.
std::string ToHex(std::string_view bytes);
/// Throws a `std::invalid_argument` unless the text is pairs of hexadecimal digits.
std::string FromHex(std::string_view digits);

}  // namespace Zelvik
