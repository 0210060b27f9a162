#include "host/raster/texture_levels.h"

#include <algorithm>
#include <utility>

#include "engine/render/packed_picture.h"

namespace host {
namespace {

// Texels per screen pixel from which the next level is taken. Filtering copes with a little over two and is
// sharpest there; a large picture changes earlier, to save memory.
constexpr float kDensest = 2.4f;
constexpr float kDensestWhenLarge = 1.8f;
constexpr float kLargeArea = 640 * 640;

}  // namespace

TextureLevels& TextureLevels::Of(engine::Texture& texture) {
  if (!texture.uploaded) texture.uploaded = std::make_shared<TextureLevels>(texture);
  return *static_cast<TextureLevels*>(texture.uploaded.get());
}

TextureLevels::TextureLevels(const engine::Texture& texture) : texture_(texture) {
  if (texture.packed().empty()) {
    decoded_ = texture.Decode();
    size_ = decoded_.Size();
  } else {
    const engine::PackedRows rows(texture.packed());
    size_ = {static_cast<float>(rows.width()), static_cast<float>(rows.height())};
  }
}

int TextureLevels::LevelFor(const engine::Quad& quad) const {
  float density = 0;
  for (int i = 0; i < 2; ++i) {
    const engine::Vertex &from = quad.corners[i], &to = quad.corners[i + 1];
    const float length = (to.position - from.position).Length();
    if (length > 0) density = std::max(density, ((to.uv - from.uv) * size_).Length() / length);
  }
  const float densest = size_.x * size_.y > kLargeArea ? kDensestWhenLarge : kDensest;
  int level = 0;
  for (; level + 1 < kCount && density > densest; ++level) density /= 2;
  return level;
}

const Bitmap& TextureLevels::At(int level) {
  Bitmap& bitmap = levels_[level];
  if (!bitmap.argb.empty() || size_.x == 0) return bitmap;
  if (level > 1 || (level == 1 && !levels_[0].argb.empty())) {
    bitmap = At(level - 1).Halved();
  } else if (texture_.packed().empty()) {
    bitmap =
        Bitmap::From(decoded_.rgba.empty() ? texture_.Decode() : std::exchange(decoded_, {}), level == 1);
  } else {
    bitmap = Bitmap::FromPacked(texture_.packed(), level == 1);
  }
  if (bitmap.argb.empty()) size_ = {};  // damaged: not to be tried again in every frame
  return bitmap;
}

}  // namespace host
