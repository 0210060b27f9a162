/*
 * Draws a frame by repainting only the boxes that differ from the last one. `Draw` paints
 * everything when the size is new; otherwise `Changes` compares the quads with `drawn_`, and
 * `Redraw` repaints the boxes found. Where it can, `Redraw` restores the unchanged lower quads
 * from `backdrop_` and paints just the quads above them. Later quads blend over earlier ones, so a
 * repainted part has to start from cleared or restored pixels.
 */
#include "host/raster/rasterizer.h"

#include <algorithm>

#include "host/raster/texture_levels.h"
#include "host/raster/triangle.h"

namespace host {

using engine::DrawList;
using engine::Quad;

namespace {

/// A backdrop is kept for a box of at most this share of the picture.
constexpr int kLargestBackdropShare = 8;

/// Joins the box with those that are cheaper to draw together with it than apart.
void Add(std::vector<PixelBox>& boxes, PixelBox box) {
  constexpr int kCostOfABox = 1000;  // in pixels
  if (box.IsEmpty()) return;
  const auto isNear = [&](const PixelBox& other) {
    // Two boxes of 100 by 100 with a gap of 20 between them stay apart, as 22000 is more than
    // 21000; two of 10 by 10 with that gap are joined, as 400 is less than 1200.
    return box.Union(other).Area() <= box.Area() + other.Area() + kCostOfABox;
  };
  // A joined box has grown and may now be near others, so the search starts over.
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
  // The margin of 1 only widens the search, as `DrawTriangle` picks pixels by their centres; the
  // quad's clip gets no margin.
  return PixelBox::Of(quad.clip.Intersection({{left - 1, bottom - 1}, {right + 1, top + 1}}), picture_.width,
                      picture_.height);
}

std::vector<PixelBox> Rasterizer::Changes(const DrawList& frame) const {
  // Quads that came or went shift those after them, so the lists are matched from both ends.
  std::size_t before = drawn_.size(), now = frame.size();
  while (before > 0 && now > 0 && drawn_[before - 1] == frame[now - 1]) --before, --now;
  std::vector<PixelBox> changes;
  // From A B C D to A X B C D, the match from the end leaves A against A X, and only X is added.
  for (std::size_t i = 0; i < std::max(before, now); ++i) {
    if (i < before && i < now && drawn_[i] == frame[i]) continue;
    if (i < before) Add(changes, Reach(drawn_[i]));
    if (i < now) Add(changes, Reach(frame[i]));
  }
  return changes;
}

std::vector<PixelBox> Rasterizer::Draw(const DrawList& frame, int width, int height) {
  if (width != picture_.width || height != picture_.height) {
    picture_ = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    backdrop_ = {};
    drawn_ = frame;
    const PixelBox whole{0, 0, width, height};
    Clear(whole);
    Paint(frame, whole, 0, frame.size());
    return {whole};
  }
  std::vector<PixelBox> changes = Changes(frame);
  // Counts the equal quads at the start, and so must run before `drawn_` is overwritten.
  const auto unchanged = static_cast<std::size_t>(std::ranges::mismatch(drawn_, frame).in2 - frame.begin());
  drawn_ = frame;
  if (changes.empty()) return changes;
  return Redraw(frame, std::move(changes), unchanged);
}

std::vector<PixelBox> Rasterizer::Redraw(const DrawList& frame, std::vector<PixelBox> changes,
                                         std::size_t unchanged) {
  // The backdrop was made of the first `quads` quads, so a change among them makes it useless.
  if (backdrop_.quads > unchanged) backdrop_.quads = 0;
  const auto isCovered = [this](const PixelBox& part) { return backdrop_.box.Union(part) == backdrop_.box; };
  if (backdrop_.quads > 0 && std::ranges::all_of(changes, isCovered)) {
    for (const PixelBox& part : changes) {
      Restore(part);
      Paint(frame, part, backdrop_.quads, frame.size());
    }
    return changes;
  }

  // A new backdrop takes in the old one too, so that it soon covers the whole way of a sprite that swings.
  PixelBox fresh;
  for (const PixelBox& part : changes) fresh = fresh.IsEmpty() ? part : fresh.Union(part);
  const PixelBox grown = backdrop_.quads > 0 ? fresh.Union(backdrop_.box) : fresh;
  const int largest = picture_.width * picture_.height / kLargestBackdropShare;
  const PixelBox box = grown.Area() <= largest ? grown : fresh;
  // With nothing unchanged beneath, or too large a box, each change is painted from black up. A
  // backdrop that was not dropped above stays for later frames.
  if (unchanged == 0 || box.Area() > largest) {
    for (const PixelBox& part : changes) {
      Clear(part);
      Paint(frame, part, 0, frame.size());
    }
    return changes;
  }
  Clear(box);
  Paint(frame, box, 0, unchanged);
  // The copy has to be taken here, after the unchanged quads are painted and before the changing
  // ones cover them.
  Keep(box, unchanged);
  Paint(frame, box, unchanged, frame.size());
  return {box};
}

void Rasterizer::Clear(const PixelBox& part) {
  for (int y = part.top; y < part.bottom; ++y) {
    std::fill_n(picture_.argb.begin() + y * picture_.width + part.left, part.right - part.left, 0xFF000000);
  }
}

void Rasterizer::Keep(const PixelBox& box, std::size_t quads) {
  const int width = box.right - box.left;
  backdrop_.box = box;
  backdrop_.quads = quads;
  backdrop_.argb.resize(static_cast<std::size_t>(box.Area()));
  for (int y = box.top; y < box.bottom; ++y) {
    std::copy_n(picture_.argb.begin() + y * picture_.width + box.left, width,
                backdrop_.argb.begin() + (y - box.top) * width);
  }
}

void Rasterizer::Restore(const PixelBox& part) {
  const int width = backdrop_.box.right - backdrop_.box.left;
  for (int y = part.top; y < part.bottom; ++y) {
    // The backdrop's rows are packed to its own width: with its box at (100, 50) and 40 wide,
    // pixel (110, 52) lies at 2 * 40 + 10 = 90. The part must lie inside that box, which `Redraw`
    // checks first.
    std::copy_n(backdrop_.argb.begin() + (y - backdrop_.box.top) * width + (part.left - backdrop_.box.left),
                part.right - part.left, picture_.argb.begin() + y * picture_.width + part.left);
  }
}

void Rasterizer::Paint(const DrawList& frame, const PixelBox& part, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    const Quad& quad = frame[i];
    // Keeping to the part stops translucent quads from being blended a second time onto pixels
    // outside it.
    const PixelBox box = Reach(quad).Intersection(part);
    if (box.IsEmpty()) continue;
    const Bitmap* source = nullptr;
    if (quad.texture) {
      TextureLevels& levels = TextureLevels::Of(*quad.texture.get());
      source = &levels.At(levels.LevelFor(quad));
      if (source->argb.empty()) continue;
    }
    const auto& [a, b, c, d] = quad.corners;
    // The triangles share the edge from a to c. In a convex quad a pixel centre on it falls to
    // just one of them, so the seam is not blended twice.
    DrawTriangle(picture_, box, source, {a, b, c});
    DrawTriangle(picture_, box, source, {a, c, d});
  }
}

}  // namespace host
