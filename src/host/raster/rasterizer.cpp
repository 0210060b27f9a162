#include "host/raster/rasterizer.h"

#include <algorithm>

#include "host/raster/texture_levels.h"
#include "host/raster/triangle.h"

namespace host {

using engine::DrawList;
using engine::Quad;

namespace {

/// Joins the box with those that are cheaper to draw together with it than apart.
void Add(std::vector<PixelBox>& boxes, PixelBox box) {
  constexpr int kCostOfABox = 1000;  // in pixels
  if (box.IsEmpty()) return;
  const auto isNear = [&](const PixelBox& other) {
    return box.Union(other).Area() <= box.Area() + other.Area() + kCostOfABox;
  };
  for (auto near = std::ranges::find_if(boxes, isNear); near != boxes.end();
       near = std::ranges::find_if(boxes, isNear)) {
    box = box.Union(*near);
    boxes.erase(near);
  }
  boxes.push_back(box);
}

}  // namespace

PixelBox Rasterizer::Reach(const Quad& quad) const {
  const auto& [a, b, c, d] = quad.corners;
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
  const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
  return PixelBox::Of(quad.clip.Intersection({{left - 1, bottom - 1}, {right + 1, top + 1}}), picture_.width,
                      picture_.height);
}

std::vector<PixelBox> Rasterizer::Changes(const DrawList& frame) const {
  // Quads that came or went shift those after them, so the lists are matched from both ends.
  std::size_t before = drawn_.size(), now = frame.size();
  while (before > 0 && now > 0 && drawn_[before - 1] == frame[now - 1]) --before, --now;
  std::vector<PixelBox> changes;
  for (std::size_t i = 0; i < std::max(before, now); ++i) {
    if (i < before && i < now && drawn_[i] == frame[i]) continue;
    if (i < before) Add(changes, Reach(drawn_[i]));
    if (i < now) Add(changes, Reach(frame[i]));
  }
  return changes;
}

std::vector<PixelBox> Rasterizer::Draw(const DrawList& frame, int width, int height) {
  const bool resized = width != picture_.width || height != picture_.height;
  if (resized)
    picture_ = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::vector<PixelBox> changes = resized ? std::vector{PixelBox{0, 0, width, height}} : Changes(frame);
  drawn_ = frame;
  for (const PixelBox& part : changes) Redraw(frame, part);
  return changes;
}

void Rasterizer::Redraw(const DrawList& frame, const PixelBox& part) {
  for (int y = part.top; y < part.bottom; ++y) {
    std::fill_n(picture_.argb.begin() + y * picture_.width + part.left, part.right - part.left, 0xFF000000);
  }
  for (const Quad& quad : frame) {
    const PixelBox box = Reach(quad).Intersection(part);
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
}

}  // namespace host
