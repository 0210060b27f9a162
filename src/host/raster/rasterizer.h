#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "host/raster/bitmap.h"
#include "host/raster/pixel_box.h"

namespace host {

/// Draws frames without a graphics card. SDL's own software renderer will not do: it does not filter
/// triangles, and it moves sprites by whole pixels.
class Rasterizer {
 public:
  /// Redraws what differs from the frame before, and gives boxes around it.
  std::vector<PixelBox> Draw(const engine::DrawList& frame, int width, int height);

  const Bitmap& picture() const { return picture_; }

 private:
  PixelBox Reach(const engine::Quad& quad) const;
  std::vector<PixelBox> Changes(const engine::DrawList& frame) const;
  void Redraw(const engine::DrawList& frame, const PixelBox& part);

  Bitmap picture_;
  engine::DrawList drawn_;  ///< only to compare with: its textures may be gone
};

}  // namespace host
