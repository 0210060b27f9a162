#include "host/raster/texture_levels.h"

#include <algorithm>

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

TextureLevels::TextureLevels(const engine::Texture& texture)
    : texture_(texture), levels_{Bitmap::From(texture.Decode())}, size_(levels_[0].extent) {}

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
  fullSizeUsed_ |= level == 0;
  if (!levels_[level].argb.empty() || size_.x == 0) return levels_[level];
  int known = level;
  while (known > 0 && levels_[known].argb.empty()) --known;
  if (levels_[known].argb.empty()) levels_[0] = Bitmap::From(texture_.Decode());
  for (; known < level; ++known) levels_[known + 1] = levels_[known].Halved();
  if (!fullSizeUsed_) Drop(0);
  return levels_[level];
}

void TextureLevels::Drop(int level) {
  levels_[level] = {};
  if (level == 0) fullSizeUsed_ = false;
}

}  // namespace host
