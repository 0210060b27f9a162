#include "engine/assets/sprite.h"

#include "engine/render/texture.h"

namespace engine {

SpritePtr Sprite::FromPicture(std::string name, std::string bytes) {
  const Pixels pixels = DecodePicture(bytes);
  if (pixels.rgba.empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->size = pixels.Size();
  sprite->texture = std::make_shared<Texture>([bytes = std::move(bytes)] { return DecodePicture(bytes); });
  return sprite;
}

}  // namespace engine
