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
  /// What the quads beneath the changing ones make of a box, kept so that a sprite that moves over a still
  /// scene is the only thing drawn again.
  struct Backdrop {
    PixelBox box;
    std::size_t quads = 0;  ///< those from the first that it holds; none means there is no backdrop
    std::vector<std::uint32_t> argb;
  };

  PixelBox Reach(const engine::Quad& quad) const;
  std::vector<PixelBox> Changes(const engine::DrawList& frame) const;
  /// The quads from `first` to before `last`, over what lies in the part already.
  void Paint(const engine::DrawList& frame, const PixelBox& part, std::size_t first, std::size_t last);
  void Clear(const PixelBox& part);
  /// Keeps the part's pixels as the backdrop, or puts them back.
  void Keep(const PixelBox& part, std::size_t quads);
  void Restore(const PixelBox& part);
  /// Draws the changes, over the backdrop where it serves, and gives the boxes that were drawn.
  std::vector<PixelBox> Redraw(const engine::DrawList& frame, std::vector<PixelBox> changes,
                               std::size_t unchanged);

  Bitmap picture_;
  engine::DrawList drawn_;  ///< only to compare with: its textures may be gone
  Backdrop backdrop_;
};

}  // namespace host
