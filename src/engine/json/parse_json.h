#pragma once

#include <cstddef>
#include <string_view>

#include "engine/json/json.h"

// For texts from outside: save files, settings and replies. A tree is copied, compared and written by
// recursion, so a text nested deeper than `kDeepestJson` counts as damage. The time is linear in the text's
// length, however many names an object holds.
namespace engine {

/// Levels of objects and lists, counting the outermost one.
inline constexpr std::size_t kDeepestJson = 128;

/// Throws a `std::exception` for a damaged text.
Json ParseJson(std::string_view text);
/// Null for a damaged text.
Json ParseJsonOrNull(std::string_view text);

}  // namespace engine
