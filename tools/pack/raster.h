#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/texture.h"
#include "pack/art.h"

namespace pack {

/// Sharp on a screen that is 1080 pixels wide.
inline constexpr double kPixelsPerUnit = 1080.0 / 640;

/// The texture of a sprite.
struct Raster {
  std::string packed;  ///< by `PackPicture`
  /// The part of the box that it covers: x0, y0, x1, y1 in fractions from the lower left.
  std::array<double, 4> ink{0, 0, 1, 1};
  /// The sides of the box that ink crosses, as in "left, top"; empty for none.
  std::string cutSides;
};

struct BadDrawing : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A whole SVG document: the drawing's box, stretched over the picture.
std::string SvgDocument(const Drawing& drawing);

/// The drawing's box, stretched over this many pixels. Throws `BadDrawing` when the markup cannot be drawn.
engine::Pixels Render(const Drawing& drawing, int width, int height);

/// With `trim`, the texture leaves out the empty rim. The result is kept in the folder `cache`, which several
/// threads and processes may share.
Raster Rasterise(const Drawing& drawing, bool trim, const fs::path& cache);

}  // namespace pack
