/*
 * Computes lengths, overlaps and affine maps, including their inverses and the boxes around what
 * they map.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

float Vec2::Length() const { return std::hypot(x, y); }

// Rectangles that do not meet give a min beyond the max, which IsEmpty reports: 0..1 and 2..3 give
// 2..1.
Rect Rect::Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  // Without a turn the axes stay exact, free of rounding from sine and cosine.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
  Transform inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k};
  // Needs the inverse axes set above. Scale (2, 4) with origin (6, 8) inverts to scale (0.5, 0.25)
  // with origin (-3, -2).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  // After a turn any corner can be the outermost, so all four are mapped.
  const Vec2 a = (*this)(rect.min), b = (*this)({rect.max.x, rect.min.y});
  const Vec2 c = (*this)(rect.max), d = (*this)({rect.min.x, rect.max.y});
  return {Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d))};
}

}  // namespace engine
