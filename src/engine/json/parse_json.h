#pragma once

#include <string_view>

#include "engine/json/json.h"

// For texts from outside: save files, settings and replies. A tree is copied by recursion, also while it is
// parsed, so nesting that is deep enough to use up the stack counts as damage.
namespace engine {

/// Throws a `std::exception` for a damaged text.
Json ParseJson(std::string_view text);
/// Null for a damaged text.
Json ParseJsonOrNull(std::string_view text);

}  // namespace engine
