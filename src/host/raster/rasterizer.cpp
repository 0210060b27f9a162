#include "host/raster/rasterizer.h"

#include <algorithm>

#include "host/raster/texture_levels.h"
#include "host/raster/triangle.h"

namespace host {

using engine::DrawList;
using engine::Quad;

PixelBox Rasterizer::Reach(const Quad& quad) const {
  const auto& [a, b, c, d] = quad.corners;
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
  const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
  return PixelBox::Of(quad.clip.Intersection({{left - 1, bottom - 1}, {right + 1, top + 1}}), picture_.width,
                      picture_.height);
}

PixelBox Rasterizer::Changes(const DrawList& frame) const {
  // Quads that came or went shift those after them, so the lists are matched from both ends.
  std::size_t before = drawn_.size(), now = frame.size();
  while (before > 0 && now > 0 && drawn_[before - 1] == frame[now - 1]) --before, --now;
  PixelBox changes;
  for (std::size_t i = 0; i < std::max(before, now); ++i) {
    if (i < before && i < now && drawn_[i] == frame[i]) continue;
    if (i < before) changes = changes.Union(Reach(drawn_[i]));
    if (i < now) changes = changes.Union(Reach(frame[i]));
  }
  return changes;
}

PixelBox Rasterizer::Draw(const DrawList& frame, int width, int height) {
  const bool resized = width != picture_.width || height != picture_.height;
  if (resized)
    picture_ = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  const PixelBox changes = resized ? PixelBox{0, 0, width, height} : Changes(frame);
  drawn_ = frame;

  for (int y = changes.top; y < changes.bottom; ++y) {
    std::fill_n(picture_.argb.begin() + y * width + changes.left, changes.right - changes.left, 0xFF000000);
  }
  for (const Quad& quad : frame) {
    const PixelBox box = Reach(quad).Intersection(changes);
    if (box.IsEmpty()) continue;
    const Bitmap* source = nullptr;
    if (quad.texture) {
      TextureLevels& levels = TextureLevels::Of(*quad.texture.get());
      source = &levels.At(levels.LevelFor(quad));
      if (source->argb.empty()) continue;
    }
    const auto& [a, b, c, d] = quad.corners;
    DrawTriangle(picture_, box, source, {a, b, c});
    DrawTriangle(picture_, box, source, {a, c, d});
  }
  return changes;
}

}  // namespace host
