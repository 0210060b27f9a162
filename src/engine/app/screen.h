#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// The game area, in pixels.
Vec2 ScreenSize();

}  // namespace engine
