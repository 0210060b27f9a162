#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

/// The standard alphabet, with padding, on one line.
namespace Zelvik::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Throws a `std::invalid_argument` for anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Zelvik::Base64
