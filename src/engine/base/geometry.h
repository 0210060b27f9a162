#pragma once

namespace engine {

/// A point or a size; y points up.
struct Vec2 {
  float x = 0, y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  float Length() const;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr bool operator==(const Vec3&) const = default;
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
  Vec2 min, max;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  /// The point that lies at these fractions of the width and height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersection(const Rect& other) const;
};

/// An affine map: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  /// Scales, then turns anticlockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  /// A flattened map has no inverse: every point then comes out as NaN, which no rectangle contains.
  Transform Inverse() const;
  /// The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
};

/// `t` may lie outside 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

}  // namespace engine
