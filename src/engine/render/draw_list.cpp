#include "engine/render/draw_list.h"

namespace engine {

void Painter::Draw(Texture* texture, const Rect& area, const Rect& uv, Color color) const {
  const std::array rgba = color.WithAlpha(color.a * alpha).Bytes();
  // What cannot be seen stays out of the list, so that its moving causes no redraw.
  if (rgba[3] == 0 || toScreen.Bounds(area).Intersection(clip).IsEmpty()) return;

  // The corners are taken as given, not computed, so that neighbouring areas meet exactly.
  const auto corner = [&](const Vec2 Rect::*x, const Vec2 Rect::*y) {
    return Vertex{toScreen({(area.*x).x, (area.*y).y}), {(uv.*x).x, 1 - (uv.*y).y}, rgba};
  };
  constexpr auto low = &Rect::min, high = &Rect::max;
  list->push_back(
      {texture, clip, {corner(low, low), corner(high, low), corner(high, high), corner(low, high)}});
}

}  // namespace engine
