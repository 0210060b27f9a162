/*
 * Converts rectangles to pixel boxes and combines boxes.
 */
#include "host/raster/pixel_box.h"

#include <algorithm>

namespace host {

PixelBox PixelBox::Of(const engine::Rect& rect, int width, int height) {
  // The rectangle's y goes up and the box's goes down: in a height of 100, y from 10 to 30 gives
  // rows 70 to 89.
  return {FirstPixelFrom(rect.min.x, 0, width), FirstPixelFrom(height - rect.max.y, 0, height),
          FirstPixelFrom(rect.max.x, 0, width), FirstPixelFrom(height - rect.min.y, 0, height)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
  // An empty box's corners must not stretch the union.
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

}  // namespace host
