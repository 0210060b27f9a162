#pragma once

#include "engine/base/geometry.h"

namespace host {

/// The first pixel from `low` to `high` whose centre is not before `edge`; `low` when that is no number.
/// Inline, as rows of triangles ask for it over and over.
inline int FirstPixelFrom(double edge, int low, int high) {
  if (!(edge > low)) return low;
  if (!(edge < high)) return high;
  const double from = edge - 0.5;
  const int whole = static_cast<int>(from);  // rounded up below: std::ceil would be a call on plain x86-64
  return whole < from ? whole + 1 : whole;
}

/// Pixels from the upper left, without the right column and the bottom row.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  /// The pixels whose centres lie in a rectangle of a screen of that size.
  static PixelBox Of(const engine::Rect& rect, int width, int height);

  bool operator==(const PixelBox&) const = default;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  int Area() const { return IsEmpty() ? 0 : (right - left) * (bottom - top); }
  PixelBox Intersection(const PixelBox& other) const;
  PixelBox Union(const PixelBox& other) const;
};

}  // namespace host
