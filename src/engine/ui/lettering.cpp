/*
 * Draws each run of a text from a cached texture made at a chosen number of pixels per canvas
 * unit. Set drops the textures, and the next Paint that shows anything makes them again. Paint
 * also remakes them when ChooseScale settles on another scale or the rim's width changes, while a
 * new colour costs nothing because it is only a tint.
 */
#include "engine/ui/lettering.h"

#include <algorithm>
#include <cmath>

#include "engine/render/silhouette.h"
#include "engine/render/typeface.h"
#include "engine/ui/outline.h"

namespace engine {
namespace {

constexpr float kLargestLetters = 240;  // pixels; larger ones are magnified

bool IsClose(float a, float b) { return std::abs(a - b) <= 1e-4f * b; }

}  // namespace

void Lettering::Set(std::shared_ptr<Typeface> face, float fontSize, std::vector<Run> runs) {
  face_ = std::move(face);
  fontSize_ = fontSize;
  runs_ = std::move(runs);
  pictures_.clear();
}

float Lettering::ChooseScale(float shown) {
  // Two paints at the same size count as rest and earn an exact scale; until then shrinking text
  // keeps its larger pictures.
  const bool atRest = shown == lastShown_;
  lastShown_ = shown;
  float scale = scale_;
  if (pictures_.empty() || atRest) {
    scale = shown;
  } else if (shown > scale_ * 1.3f) {
    // From scale 1, text shown at 1.5 gets pictures for 2.25 and needs no new ones until it
    // outgrows them by 1.3 or rests.
    scale = std::max(shown * 1.5f, 1.0f);  // it is growing: leave it room
  }
  return std::min(scale, kLargestLetters / fontSize_);
}

Lettering::Picture Lettering::MakePicture(const Run& run) const {
  const auto whole = [](float pixels) { return static_cast<int>(std::ceil(pixels)); };
  const float size = fontSize_ * scale_;
  const float radius = rimWidth_ * scale_;
  const int margin = whole(radius + size / 8) + 1;  // letters may reach beyond their measures
  const int above = whole(face_->ascent() * size) + margin;
  const int width = whole(run.width * scale_) + 2 * margin;
  const int height = whole(face_->lineHeight() * size) + 2 * margin;
  // It holds copies and not this, so it stays valid after the runs or the face are replaced.
  const auto write = [=, face = face_, utf8 = run.utf8] {
    Pixels pixels = Pixels::Blank(width, height);
    face->Write(utf8, size, pixels, margin, above);
    return pixels;
  };

  // The baseline is at y = 0 with y upwards: 38 pixels above it in a picture 66 high put the
  // bottom at -28.
  const Vec2 corner{static_cast<float>(-margin), static_cast<float>(above - height)};
  Picture picture{{corner, corner + Vec2{static_cast<float>(width), static_cast<float>(height)}},
                  std::make_unique<Texture>(write)};
  if (radius > 0)
    picture.rim = std::make_unique<Texture>([=] { return GrownSilhouette(write(), radius, 0); });
  return picture;
}

void Lettering::Paint(const Painter& painter, Vec2 origin, Color color, const Outline* outline) {
  const Transform& toScreen = painter.toScreen;
  const float shown = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
  if (runs_.empty() || !(shown > 0)) return;
  const float scale = ChooseScale(shown);
  const float rimWidth = outline ? outline->width : 0;
  if (pictures_.empty() || !IsClose(scale, scale_) || rimWidth != rimWidth_) {
    // MakePicture reads both members, so they are set first.
    scale_ = scale;
    rimWidth_ = rimWidth;
    pictures_.clear();
    for (const Run& run : runs_) pictures_.push_back(MakePicture(run));
  }

  // Letters are sharpest when their pixels lie exactly on the screen's.
  const bool snap =
      IsClose(toScreen.xAxis.x, scale_) && IsClose(toScreen.yAxis.y, scale_) && toScreen.xAxis.y == 0;
  const auto draw = [&](std::size_t index, Texture* texture, Color tint) {
    const Vec2 start = toScreen(origin + runs_[index].start);
    Painter pen = painter;
    pen.toScreen = snap ? Transform{.origin = {std::round(start.x), std::round(start.y)}}
                        : Transform{toScreen.xAxis / scale_, toScreen.yAxis / scale_, start};
    pen.Draw(texture, pictures_[index].area, {{0, 0}, {1, 1}}, tint.WithAlpha(tint.a * color.a));
  };
  // All rims go first, or one run's rim could cover its neighbour's letters.
  for (std::size_t i = 0; outline && i < runs_.size(); ++i) draw(i, pictures_[i].rim.get(), outline->color);
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // Alpha is 1 here because draw multiplies by color.a; otherwise 0.5 would become 0.25.
    draw(i, pictures_[i].letters.get(), runs_[i].color.value_or(color.WithAlpha(1)));
  }
}

}  // namespace engine
