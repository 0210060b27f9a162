#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_fwd.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;
struct Pixels;

struct Sprite {
  /// Nine-slice borders in canvas units.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// A sprite of a decoded picture, one canvas unit per pixel; null when it is empty.
  static SpritePtr FromPixels(std::string name, Pixels pixels);

  std::string name;
  Vec2 size;  ///< the native size, in canvas units
  /// The part of the sprite that the texture covers, in fractions from the lower left. The rest is empty.
  Rect ink{{0, 0}, {1, 1}};
  Border border;
  std::shared_ptr<Texture> texture;
};

}  // namespace engine
