#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace host {

/// Reads a size in pixels such as "540x960". Throws a `std::invalid_argument` that says what is expected.
engine::Vec2 ParseScreenSize(std::string_view text);

}  // namespace host
