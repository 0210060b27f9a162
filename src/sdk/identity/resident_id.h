#pragma once

#include <cstddef>
#include <string_view>

/// The resident ID number of GB 11643-1999: region (6), birth date (8), serial (3) and a check character.
namespace Z_SDK::ResidentId {

inline constexpr std::size_t kLength = 18;
inline constexpr int kAdultAge = 18;

bool IsWellFormed(std::string_view number);
/// Whole years by the device's local date; 0 when there is no birth date in its place.
int Age(std::string_view number);

}  // namespace Z_SDK::ResidentId
