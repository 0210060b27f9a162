/*
 * Wraps a decoded picture in a sprite whose texture loader copies the pixels out of a shared
 * buffer each time it runs.
 */
#include "engine/assets/sprite.h"

#include "engine/render/texture.h"

namespace engine {

SpritePtr Sprite::FromPixels(std::string name, Pixels pixels) {
  if (pixels.rgba.empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // Read before the pixels are moved away below.
  sprite->size = pixels.Size();
  sprite->texture = std::make_shared<Texture>(
      [pixels = std::make_shared<const Pixels>(std::move(pixels))] { return *pixels; });
  return sprite;
}

}  // namespace engine
