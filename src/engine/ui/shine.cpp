#include "engine/ui/shine.h"

#include <array>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/reflect/declare.h"
#include "engine/render/draw_list.h"
#include "engine/render/silhouette.h"
#include "engine/ui/image.h"

namespace engine {

COMPONENT(Shine, Component) { FIELDS(color, width, duration); }

namespace {

/// How far the band leans to the right for each unit that it rises.
constexpr float kSlant = 0.4f;

/// A convex shape: a rectangle with up to two corners cut off.
struct Polygon {
  std::array<Vec2, 8> points;
  int count = 0;

  /// The part where a linear function of the point is not negative.
  Polygon Where(auto value) const {
    Polygon part;
    for (int i = 0; i < count; ++i) {
      const Vec2 from = points[i], to = points[(i + 1) % count];
      const float a = value(from), b = value(to);
      if (a >= 0) part.points[part.count++] = from;
      if ((a >= 0) != (b >= 0)) part.points[part.count++] = Lerp(from, to, a / (a - b));
    }
    return part;
  }
};

}  // namespace

Tween Shine::Play() {
  tween::Kill(this);
  return Tween(*this, duration, [this] { return [this](float t) { progress_ = t; }; }).SetEase(Ease::Linear);
}

void Shine::Paint(Painter& painter) {
  if (progress_ <= 0 || progress_ >= 1 || width <= 0) return;
  const Image* image = node().GetComponent<Image>();
  if (!image || !image->enabled() || !image->sprite || !image->sprite->texture) return;
  if (sprite_ != image->sprite) {
    sprite_ = image->sprite;
    shape_ = std::make_unique<Texture>(
        [source = sprite_->texture] { return GrownSilhouette(source->Decode(), 0, 0); });
  }
  const Rect area = image->SpriteArea(painter.rect);
  const Rect ink{area.At(sprite_->ink.min), area.At(sprite_->ink.max)};
  if (ink.IsEmpty()) return;

  // Points are fractions of the ink from its lower left. `offset` is -1 and 1 at the band's two edges.
  const float lean = kSlant * ink.Size().y / ink.Size().x;
  const float middle = Lerp(-width / 2, 1 + width / 2, progress_);
  const auto offset = [&](Vec2 p) { return ((p.x + lean * (1 - p.y)) / (1 + lean) - middle) / (width / 2); };
  const auto vertex = [&](Vec2 p) {
    const float alpha = (1 - std::abs(offset(p))) * color.a * image->color.a * painter.alpha;
    return Vertex{painter.toScreen(ink.At(p)), {p.x, 1 - p.y}, color.WithAlpha(alpha).Bytes()};
  };
  const Polygon whole{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 4};
  for (const float side : {-1.0f, 1.0f}) {
    const Polygon half = whole.Where([&](Vec2 p) { return side * offset(p); }).Where([&](Vec2 p) {
      return 1 - side * offset(p);
    });
    for (int i = 2; i < half.count; ++i) {
      const Vertex last = vertex(half.points[i]);
      painter.list->push_back(
          {shape_.get(), painter.clip, {vertex(half.points[0]), vertex(half.points[i - 1]), last, last}});
    }
  }
}

}  // namespace engine
