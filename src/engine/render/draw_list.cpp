#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void Painter::Draw(Texture* texture, const Rect& area, const Rect& uv, Color color) const {
  const std::array rgba{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
  // What cannot be seen stays out of the list, so that its moving causes no redraw.
  if (rgba[3] == 0 || toScreen.Bounds(area).Intersection(clip).IsEmpty()) return;

  const auto corner = [&](Vec2 fraction) {
    const Vec2 texel = uv.At(fraction);
    return Vertex{toScreen(area.At(fraction)), {texel.x, 1 - texel.y}, rgba};
  };
  list->push_back({texture, clip, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}});
}

}  // namespace engine
