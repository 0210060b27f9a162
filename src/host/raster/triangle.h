#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "host/raster/bitmap.h"
#include "host/raster/pixel_box.h"

namespace host {

/// Blends a triangle of `source` (null: white), filtered and tinted, onto the part `clip` of `target`.
/// Triangles that share an edge leave no gap and cover no pixel twice.
void DrawTriangle(Bitmap& target, const PixelBox& clip, const Bitmap* source,
                  std::array<engine::Vertex, 3> corners);
/// The same, filtering one pixel at a time: slower, and the measure of the other, whose pixels must not
/// differ.
void DrawTrianglePlainly(Bitmap& target, const PixelBox& clip, const Bitmap* source,
                         std::array<engine::Vertex, 3> corners);

}  // namespace host
