#include "host/raster/triangle.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

using engine::Vec2;
using engine::Vertex;
using Corners = std::array<Vertex, 3>;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

double DoubleArea(const Corners& corners) {
  const Vec2 b = corners[1].position - corners[0].position, c = corners[2].position - corners[0].position;
  return double{b.x} * c.y - double{c.x} * b.y;
}

/// A value that changes evenly over the triangle, as 32.32 fixed point. Whole-number steps give a pixel the
/// same value wherever its row begins, so that a part drawn again matches its surroundings.
class Gradient {
 public:
  Gradient(const Corners& corners, auto valueOf) {
    const Vec2 a = corners[0].position, b = corners[1].position - a, c = corners[2].position - a;
    const double first = valueOf(corners[0]);
    const double toB = valueOf(corners[1]) - first, toC = valueOf(corners[2]) - first;
    // Only in a sliver, which covers next to nothing, is it steep enough to overflow.
    const auto slope = [&](double rise) { return std::clamp(rise / DoubleArea(corners), -1024.0, 1024.0); };
    const double perX = slope(toB * c.y - toC * b.y), perY = slope(toC * b.x - toB * c.x);
    origin_ = Fixed(first + perX * (0.5 - a.x) + perY * (0.5 - a.y));
    perX_ = Fixed(perX);
    perY_ = Fixed(perY);
  }

  std::int64_t At(int x, int y) const { return origin_ + perX_ * x + perY_ * y; }

 private:
  static std::int64_t Fixed(double value) { return std::llround(std::clamp(value, -1e9, 1e9) * 0x1p32); }

  std::int64_t origin_, perX_, perY_;
};

/// `weight` of 256 parts come from `to`.
WidePixel Mix(WidePixel from, WidePixel to, std::uint32_t weight) {
  return (from * (256 - weight) + to * weight) >> 8 & kLowBytes;
}

class Sampler {
 public:
  // Texel centres lie at halves. The extra 1/512 rounds the weights, which have eight bits.
  Sampler(const Bitmap& source, const Corners& corners)
      : texels_(source.argb.data()),
        width_(source.width),
        height_(source.height),
        u_(corners, [&](const Vertex& v) { return double{v.uv.x} * source.extent.x - 0.5 + 0x1p-9; }),
        v_(corners, [&](const Vertex& v) { return double{v.uv.y} * source.extent.y - 0.5 + 0x1p-9; }) {}

  std::uint32_t operator()(int x, int y) const {
    const std::int64_t u = std::clamp<std::int64_t>(u_.At(x, y) >> 24, 0, (width_ - 1) << 8);
    const std::int64_t v = std::clamp<std::int64_t>(v_.At(x, y) >> 24, 0, (height_ - 1) << 8);
    const std::uint32_t across = u & 255, down = v & 255;
    const std::uint32_t* upper = texels_ + (v >> 8) * width_ + (u >> 8);
    const std::uint32_t* lower = down ? upper + width_ : upper;
    const std::uint32_t a = upper[0], b = upper[across != 0], c = lower[0], d = lower[across != 0];
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;  // most of a comic is flat
    return Narrow(Mix(Mix(Widen(a), Widen(b), across), Mix(Widen(c), Widen(d), across), down));
  }

 private:
  const std::uint32_t* texels_;
  std::int64_t width_, height_;
  Gradient u_, v_;
};

/// The colour between corners of different colours.
class Shade {
 public:
  explicit Shade(const Corners& corners)
      : channels_{Channel(corners, 0), Channel(corners, 1), Channel(corners, 2), Channel(corners, 3)} {}

  std::uint32_t operator()(int x, int y) const {
    std::array<std::uint8_t, 4> rgba;
    for (int i = 0; i < 4; ++i) rgba[i] = std::clamp<std::int64_t>(channels_[i].At(x, y) >> 32, 0, 255);
    return Premultiplied(rgba.data());
  }

 private:
  static Gradient Channel(const Corners& corners, int index) {
    return {corners, [index](const Vertex& v) { return v.rgba[index] + 0.5; }};
  }

  std::array<Gradient, 4> channels_;
};

std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
  if (pixel == 0) return 0;
  if (tint == (tint >> 24) * 0x01010101) return Narrow(Scale(Widen(pixel), tint >> 24));  // only faded
  std::uint32_t product = 0;
  for (int shift = 0; shift < 32; shift += 8)
    product |= ((pixel >> shift & 255) * (tint >> shift & 255) + 127) / 255 << shift;
  return product;
}

/// Blends `colorAt(x, y)` onto every pixel whose centre lies in the triangle. The corners go downwards.
[[gnu::flatten]] void Fill(Bitmap& target, const PixelBox& clip, const Corners& corners, const auto colorAt) {
  const Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
  const int end = FirstPixelFrom(bottom.y, clip.top, clip.bottom);
  for (int y = FirstPixelFrom(top.y, clip.top, clip.bottom); y < end; ++y) {
    const double center = y + 0.5;
    const auto crossing = [&](Vec2 from, Vec2 to) {
      return FirstPixelFrom(from.x + (to.x - from.x) * (center - from.y) / (to.y - from.y), clip.left,
                            clip.right);
    };
    const auto [left, right] = std::minmax(
        {crossing(top, bottom), center < middle.y ? crossing(top, middle) : crossing(middle, bottom)});
    std::uint32_t* row = target.argb.data() + y * target.width;
    for (int x = left; x < right; ++x) {
      const std::uint32_t color = colorAt(x, y), alpha = color >> 24;
      if (alpha == 255) {
        row[x] = color;
      } else if (alpha != 0) {
        row[x] = color + Narrow(Scale(Widen(row[x]), 255 - alpha));
      }
    }
  }
}

}  // namespace

void DrawTriangle(Bitmap& target, const PixelBox& clip, const Bitmap* source, Corners corners) {
  for (Vertex& corner : corners) corner.position.y = static_cast<float>(target.height) - corner.position.y;
  if (!std::isnormal(DoubleArea(corners))) return;
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
  const auto fill = [&](const auto& colorAt) { Fill(target, clip, corners, colorAt); };

  const bool shaded = corners[0].rgba != corners[1].rgba || corners[0].rgba != corners[2].rgba;
  const std::uint32_t tint = Premultiplied(corners[0].rgba.data());
  if (!source) return shaded ? fill(Shade(corners)) : fill([tint](int, int) { return tint; });
  const Sampler sample(*source, corners);
  if (shaded) {
    fill([sample, shade = Shade(corners)](int x, int y) { return Tinted(sample(x, y), shade(x, y)); });
  } else if (tint != kWhite) {
    fill([sample, tint](int x, int y) { return Tinted(sample(x, y), tint); });
  } else {
    fill(sample);
  }
}

}  // namespace host
