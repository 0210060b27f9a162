#pragma once

#include "engine/render/texture.h"

namespace engine {

/// The picture's shape in white, grown by `radius` pixels, with `margin` more pixels on every side.
/// What is faint, such as a shadow, is no part of the shape.
Pixels GrownSilhouette(const Pixels& picture, float radius, int margin);

}  // namespace engine
