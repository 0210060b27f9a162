/*
 * Paints a sheet of colour with a soft round hole. HolePicture makes the alpha picture of the hole
 * once for a circle of any size; Paint stretches it over a square about the centre and fills the
 * rest of the node with plain rectangles.
 */
#include "engine/ui/circular_hole.h"

#include <algorithm>

#include "engine/reflect/declare.h"
#include "engine/render/draw_list.h"

namespace engine {

COMPONENT(CircularHole, Graphic) { FIELDS(center, radius); }

namespace {

// In radii: the edge fades in over twice `kSoftness`, and the picture reaches far enough to end solid.
constexpr float kSoftness = 0.04f;
constexpr float kReach = 1.2f;

Pixels HolePicture() {
  constexpr int kSide = 256;
  Pixels pixels = Pixels::Blank(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Distance of the pixel's centre from the middle, in radii. At the middle of a side it is
      // about 1.2, beyond 1.04 where the edge is solid, so the picture joins the plain rectangles
      // without a seam.
      const float distance = (Vec2{x + 0.5f, y + 0.5f} * (2.0f / kSide) - Vec2{1, 1}).Length() * kReach;
      const float t = std::clamp((distance - 1 + kSoftness) / (2 * kSoftness), 0.0f, 1.0f);
      // Smoothstep: at distance 1, t is 0.5 and the alpha 127.
      pixels.Alpha(x, y) = static_cast<std::uint8_t>(t * t * (3 - 2 * t) * 255);
    }
  }
  return pixels;
}

}  // namespace

CircularHole::CircularHole() : hole_(HolePicture) {}

void CircularHole::Paint(Painter& painter) {
  const Rect& all = painter.rect;
  const Vec2 reach = Vec2{radius, radius} * kReach;
  const Rect square{center - reach, center + reach};
  const Rect hole = square.Intersection(all);
  if (hole.IsEmpty()) return painter.Draw(nullptr, all, {}, color);

  const auto uv = [&](Vec2 point) { return (point - square.min) / square.Size().x; };
  painter.Draw(&hole_, hole, {uv(hole.min), uv(hole.max)}, color);
  // Below, above, left and right of the hole. The last two span just the hole's height, so no
  // rectangles overlap and a translucent colour is not laid on twice.
  for (const Rect& side : {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                           Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                           Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
    if (!side.IsEmpty()) painter.Draw(nullptr, side, {}, color);
  }
}

}  // namespace engine
