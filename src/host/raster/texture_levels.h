#pragma once

#include <array>
#include <memory>

#include "engine/render/draw_list.h"
#include "host/raster/bitmap.h"

namespace host {

/// What the host keeps of a texture: the picture at full size (level 0) and halved again and again, as far as
/// it is needed. A smaller level takes less memory and does not shimmer.
class TextureLevels {
 public:
  static constexpr int kCount = 4;

  /// Decodes the texture on first use, and then lives as long as it does.
  static TextureLevels& Of(engine::Texture& texture);
  explicit TextureLevels(const engine::Texture& texture);

  /// The level that suits the size at which the quad shows the texture.
  int LevelFor(const engine::Quad& quad) const;
  /// Empty for a damaged picture.
  const Bitmap& At(int level);
  /// Frees a level that the graphics card now holds.
  void Drop(int level) { levels_[level] = {}; }

  /// The graphics card's copies.
  std::array<std::shared_ptr<void>, kCount> onCard;

 private:
  const engine::Texture& texture_;
  engine::Pixels decoded_;  ///< of a texture that is not packed, until the first level is made of it
  std::array<Bitmap, kCount> levels_;
  engine::Vec2 size_;
};

}  // namespace host
