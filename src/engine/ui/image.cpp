/*
 * Draws a sprite, or a plain rectangle if there is none, with borders that keep their size, a
 * partial fill and an outline. Paint and IsSolidAt both take the sprite's place from SpriteArea
 * and its slices from Columns and Rows, so hits line up with the picture. The two axes are cut
 * independently, and PaintSprite combines their slices into at most nine quads. The rim and the
 * decoded pixels are costly, so they are made on demand and kept while the sprite, and for the rim
 * its width, stays the same.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/reflect/declare.h"
#include "engine/render/draw_list.h"
#include "engine/render/silhouette.h"
#include "engine/ui/outline.h"

namespace engine {

using FillFrom = Image::FillFrom;
ENUM(FillFrom, Left, Right, Bottom, Top);

COMPONENT(Image, Graphic) {
  OPTIONAL_FIELDS(sprite);
  FIELDS(preserveAspect, fillAmount, fillFrom, alphaHitThreshold);
}

namespace {

// FractionOf and At undo each other. FractionOf divides by the length, so the range must not be
// empty.
struct Range {
  float from, to;

  float FractionOf(float value) const { return (value - from) / (to - from); }
  float At(float fraction) const { return Lerp(from, to, fraction); }
};

/// A stretch of one axis of the node, and the fractions of the texture that show on it.
struct Slice {
  Range area, uv;
};

/// Up to three slices: the two borders and what is stretched between them.
class Slices {
 public:
  /// `native` and the borders are the sprite's measures along this axis; only `visible` of `area` is kept.
  Slices(Range area, Range visible, float native, float firstBorder, float lastBorder, Range ink) {
    const float borders = firstBorder + lastBorder;
    // Borders too wide for the area shrink together: 30 and 10 in an area of 20 are halved to 15
    // and 5, which leaves no middle slice.
    const float squeeze = borders > 0 ? std::min(1.0f, (area.to - area.from) / borders) : 0;
    const std::array cuts{area.from, area.from + firstBorder * squeeze, area.to - lastBorder * squeeze,
                          area.to};
    // Fractions of the whole sprite, not of the texture: borders of 10 in a sprite of 100 give 0,
    // 0.1, 0.9 and 1.
    const std::array fractions{0.0f, firstBorder / native, 1 - lastBorder / native, 1.0f};
    for (int i = 0; i < 3; ++i) {
      if (cuts[i] < cuts[i + 1]) Add({cuts[i], cuts[i + 1]}, {fractions[i], fractions[i + 1]}, visible, ink);
    }
  }

  const Slice* begin() const { return slices_.data(); }
  const Slice* end() const { return begin() + count_; }

 private:
  // The texture holds just the `ink` part of the sprite, so a slice is cut to it and its fractions
  // are converted. An area from 0 to 200 without borders and ink from 0.25 to 0.75 show 50 to 150
  // with uv 0 to 1; if `visible` ends at 100, uv ends at 0.5.
  void Add(Range area, Range part, Range visible, Range ink) {
    if (part.to < ink.from || part.from > ink.to) return;
    Range shown{std::max(area.from, visible.from), std::min(area.to, visible.to)};
    if (ink.from > part.from) shown.from = std::max(shown.from, area.At(part.FractionOf(ink.from)));
    if (ink.to < part.to) shown.to = std::min(shown.to, area.At(part.FractionOf(ink.to)));
    if (shown.from >= shown.to) return;
    const auto uv = [&](float at) { return ink.FractionOf(part.At(area.FractionOf(at))); };
    slices_[count_++] = {shown, {uv(shown.from), uv(shown.to)}};
  }

  std::array<Slice, 3> slices_;
  int count_ = 0;
};

Slices Columns(const Sprite& sprite, const Rect& area, const Rect& visible) {
  return {{area.min.x, area.max.x}, {visible.min.x, visible.max.x},      sprite.size.x, sprite.border.left,
          sprite.border.right,      {sprite.ink.min.x, sprite.ink.max.x}};
}

Slices Rows(const Sprite& sprite, const Rect& area, const Rect& visible) {
  return {{area.min.y, area.max.y}, {visible.min.y, visible.max.y},      sprite.size.y, sprite.border.bottom,
          sprite.border.top,        {sprite.ink.min.y, sprite.ink.max.y}};
}

void PaintSprite(const Painter& painter, const Sprite& sprite, const Rect& area, const Rect& visible,
                 Color color) {
  const Slices columns = Columns(sprite, area, visible);
  for (const Slice& y : Rows(sprite, area, visible)) {
    for (const Slice& x : columns) {
      painter.Draw(sprite.texture.get(), {{x.area.from, y.area.from}, {x.area.to, y.area.to}},
                   {{x.uv.from, y.uv.from}, {x.uv.to, y.uv.to}}, color);
    }
  }
}

/// The pixel, of `count` along the axis, that shows at a place; -1 for none.
int PixelAt(const Slices& slices, float place, int count) {
  for (const Slice& slice : slices) {
    // Places in no slice, such as the margin outside the ink, fall through to -1.
    if (place < slice.area.from || place > slice.area.to) continue;
    // At the far edge the fraction is 1, which would give the pixel after the last.
    return std::min(static_cast<int>(slice.uv.At(slice.area.FractionOf(place)) * count), count - 1);
  }
  return -1;
}

Rect Grown(const Rect& rect, Vec2 by) { return {rect.min - by, rect.max + by}; }

/// The sprite's silhouette, larger by `width` of the sprite's units on every side.
SpritePtr MakeRim(const Sprite& sprite, float width) {
  const Vec2 margin{width, width};
  const Vec2 size = sprite.size + margin * 2;
  const Vec2 toFraction{1 / size.x, 1 / size.y};
  // The old ink moves by one margin and grows by another, which cancel at its lower end and add up
  // at its upper. With size 100, ink from 0.1 to 0.9 and width 5, it spans 10 to 100 of 110.
  const Rect ink{sprite.ink.min * sprite.size, sprite.ink.max * sprite.size + margin * 2};
  // A border of 0 must stay 0, or an axis that stretches as a whole would gain fixed ends and no
  // longer match the sprite.
  const auto grow = [width](float border) { return border > 0 ? border + width : 0; };
  const auto& [left, top, right, bottom] = sprite.border;
  // `share` is the width as a part of the ink, which is what the texture shows: 5 units of 80 in a
  // picture 160 pixels wide make a radius of 10 pixels. The closure shares ownership of the source
  // texture, so it can outlast the sprite.
  const auto decode = [source = sprite.texture, share = width / (sprite.ink.Size().x * sprite.size.x)] {
    const Pixels picture = source->Decode();
    const int radius = static_cast<int>(std::lround(share * picture.width));
    return GrownSilhouette(picture, static_cast<float>(radius), radius);
  };
  return std::make_shared<Sprite>(Sprite{.size = size,
                                         .ink = {ink.min * toFraction, ink.max * toFraction},
                                         .border = {grow(left), grow(top), grow(right), grow(bottom)},
                                         .texture = std::make_shared<Texture>(decode)});
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  // The anchors must meet in one point, as `size` is added to the stretch between them.
  node().anchorMax = node().anchorMin;
  node().size = sprite->size;
}

void Image::ShowNative(SpritePtr next) {
  sprite = std::move(next);
  SetNativeSize();
}

// Fits the sprite into the rectangle and divides the spare room by the pivot: a 50 by 50 sprite in
// 200 by 100 becomes 100 by 100, with 50 free on each side at pivot 0.5.
Rect Image::SpriteArea(const Rect& rect) const {
  if (!sprite || !preserveAspect) return rect;
  const Vec2 room = rect.Size();
  const Vec2 size = sprite->size * std::min(room.x / sprite->size.x, room.y / sprite->size.y);
  const Vec2 corner = rect.min + (room - size) * node().pivot;
  return {corner, corner + size};
}

Rect Image::FilledPart(const Rect& area) const {
  if (fillAmount >= 1) return area;
  switch (fillFrom) {
    case FillFrom::Left: return {area.min, area.At({fillAmount, 1})};
    case FillFrom::Right: return {area.At({1 - fillAmount, 0}), area.max};
    case FillFrom::Bottom: return {area.min, area.At({1, fillAmount})};
    case FillFrom::Top: return {area.At({0, 1 - fillAmount}), area.max};
  }
  return area;
}

void Image::Paint(Painter& painter) {
  // A sprite without a texture shows nothing, while no sprite at all means a plain rectangle.
  if (color.a * painter.alpha <= 0 || (sprite && !sprite->texture)) return;
  const Rect area = SpriteArea(painter.rect);
  const Rect filled = FilledPart(area);
  if (filled.IsEmpty()) return;
  // The rim is a filled silhouette, so it goes first and the picture covers its inner part.
  if (const Outline* outline = ShownOutline()) PaintRim(painter, area, *outline);
  if (sprite) {
    PaintSprite(painter, *sprite, area, filled, color);
  } else {
    painter.Draw(nullptr, filled, {}, color);
  }
}

void Image::PaintRim(const Painter& painter, const Rect& area, const Outline& outline) {
  // The rim fades with the image's own colour.
  const Color tint = outline.color.WithAlpha(outline.color.a * color.a);
  if (!sprite)
    return painter.Draw(nullptr, Grown(FilledPart(area), {outline.width, outline.width}), {}, tint);

  // Borders keep their size; everything else is stretched, and the rim with it.
  const Sprite::Border& border = sprite->border;
  const Vec2 stretch{border.left + border.right > 0 ? 1 : area.Size().x / sprite->size.x,
                     border.top + border.bottom > 0 ? 1 : area.Size().y / sprite->size.y};
  constexpr float kWidest = 48;
  // The outline's width in sprite units, rounded up to halves so that small changes of size reuse
  // the rim: width 3 at stretch 1.6 is 1.875 and becomes 2.
  const float width = std::min(std::ceil(2 * outline.width / std::max(stretch.x, stretch.y)) / 2, kWidest);
  // `of` is a weak reference: the cache does not keep a replaced sprite alive, and one that is
  // gone locks to null and cannot match.
  if (rim_.of.lock() != sprite || rim_.width != width) rim_ = {sprite, width, MakeRim(*sprite, width)};
  // Back in the node's units, so that the rim's slices lie over those of the picture.
  const Rect rimArea = Grown(area, stretch * width);
  PaintSprite(painter, *rim_.sprite, rimArea, FilledPart(rimArea), tint);
}

bool Image::IsSolidAt(Vec2 fraction) const {
  if (alphaHitThreshold <= 0 || !sprite) return true;
  if (!sprite->texture) return false;
  // Decoded at the first test of a sprite, not at every pointer event.
  if (hitShape_.of.lock() != sprite) hitShape_ = {sprite, sprite->texture->Decode()};
  const Pixels& pixels = hitShape_.pixels;
  const Rect rect = node().LocalRect();
  const Rect area = SpriteArea(rect);
  const Vec2 point = rect.At(fraction);
  // The whole area is passed as visible, so parts hidden by `fillAmount` still take hits.
  const int column = PixelAt(Columns(*sprite, area, area), point.x, pixels.width);
  const int row = PixelAt(Rows(*sprite, area, area), point.y, pixels.height);
  // Places count from the bottom and pixel rows from the top, hence the flip. A threshold of 0.5
  // asks for an alpha of 128 or more.
  return column >= 0 && row >= 0 && pixels.Alpha(column, pixels.height - 1 - row) >= alphaHitThreshold * 255;
}

}  // namespace engine
