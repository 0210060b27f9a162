#include "host/raster/triangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "host/raster/blending.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vertex;
using Corners = std::array<Vertex, 3>;
/// Neighbouring pixels of one row.
using Run = std::span<std::uint32_t>;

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
  std::int64_t perX() const { return perX_; }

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

  /// Fills a run that begins at this pixel.
  void operator()(int x, int y, Run run) const {
    std::int64_t u = u_.At(x, y), v = v_.At(x, y);
    const std::int64_t uStep = u_.perX(), vStep = v_.perX();
    if (vStep == 0) {  // nearly every sprite stands upright
      const Rows rows = RowsAt(v);
      for (std::size_t i = 0; i < run.size(); ++i, u += uStep) run[i] = Sample(rows, u);
    } else {
      for (std::size_t i = 0; i < run.size(); ++i, u += uStep, v += vStep) run[i] = Sample(RowsAt(v), u);
    }
  }

 private:
  struct Rows {
    const std::uint32_t *upper, *lower;
    std::uint32_t down;  ///< the weight of the lower
  };

  Rows RowsAt(std::int64_t fixed) const {
    const std::int64_t v = std::clamp<std::int64_t>(fixed >> 24, 0, (height_ - 1) << 8);
    const std::uint32_t* upper = texels_ + (v >> 8) * width_;
    const std::uint32_t down = v & 255;
    return {upper, down ? upper + width_ : upper, down};
  }

  std::uint32_t Sample(const Rows& rows, std::int64_t fixed) const {
    const std::int64_t u = std::clamp<std::int64_t>(fixed >> 24, 0, (width_ - 1) << 8);
    const std::int64_t left = u >> 8, right = (u + 255) >> 8;
    const std::uint32_t a = rows.upper[left], b = rows.upper[right], c = rows.lower[left],
                        d = rows.lower[right];
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;  // most of a comic is flat
    const std::uint32_t across = u & 255;
    return Narrow(Mix(Mix(Widen(a), Widen(b), across), Mix(Widen(c), Widen(d), across), rows.down));
  }

  const std::uint32_t* texels_;
  std::int64_t width_, height_;
  Gradient u_, v_;
};

/// The colour between corners of different colours.
class Shade {
 public:
  explicit Shade(const Corners& corners)
      : channels_{Channel(corners, 0), Channel(corners, 1), Channel(corners, 2), Channel(corners, 3)} {}

  std::uint32_t At(int x, int y) const {
    std::array<std::uint8_t, 4> rgba;
    for (int i = 0; i < 4; ++i) rgba[i] = std::clamp<std::int64_t>(channels_[i].At(x, y) >> 32, 0, 255);
    return Premultiplied(rgba.data());
  }

  /// Of four pixels in a row.
  FourPixels operator()(int x, int y) const {
    return FourPixels{At(x, y), At(x + 1, y), At(x + 2, y), At(x + 3, y)};
  }

 private:
  static Gradient Channel(const Corners& corners, int index) {
    return {corners, [index](const Vertex& v) { return v.rgba[index] + 0.5; }};
  }

  std::array<Gradient, 4> channels_;
};

/// Blends onto a run of the target, which begins at (x, y), what `sample` gives for it, through `tint`.
void Blend(Run target, int x, int y, const auto& sample, const auto& tint) {
  constexpr std::size_t kBatch = 256;
  std::array<std::uint32_t, kBatch + 4> colors;
  for (; !target.empty(); x += kBatch) {
    const std::size_t count = std::min(kBatch, target.size());
    sample(x, y, Run(colors.data(), count));
    std::fill_n(&colors[count], 4, 0);
    const auto blend = [&](std::size_t from, std::size_t pixels) {
      const FourPixels front = LoadFour(&colors[from]);
      if ((front[0] | front[1] | front[2] | front[3]) == 0) return;  // the clear margins of a sprite
      FourPixels four{};
      std::memcpy(&four, &target[from], pixels * 4);
      four = Over(tint(front, x + static_cast<int>(from), y), four);
      std::memcpy(&target[from], &four, pixels * 4);
    };
    std::size_t done = 0;
    for (; done + 4 <= count; done += 4) blend(done, 4);
    if (done < count) blend(done, count - done);
    target = target.subspan(count);
  }
}

/// Blends onto every pixel whose centre lies in the triangle. The corners go downwards.
[[gnu::flatten]] void Fill(Bitmap& target, const PixelBox& clip, const Corners& corners, const auto sample,
                           const auto tint) {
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
    Blend(Run(row + left, row + right), left, y, sample, tint);
  }
}

}  // namespace

void DrawTriangle(Bitmap& target, const PixelBox& clip, const Bitmap* source, Corners corners) {
  for (Vertex& corner : corners) corner.position.y = static_cast<float>(target.height) - corner.position.y;
  if (!std::isnormal(DoubleArea(corners))) return;
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });

  const auto fill = [&](const auto& tint) {
    if (source) return Fill(target, clip, corners, Sampler(*source, corners), tint);
    const auto white = [](int, int, Run run) { std::ranges::fill(run, kWhite); };
    Fill(target, clip, corners, white, tint);
  };
  const std::uint32_t color = Premultiplied(corners[0].rgba.data());
  if (corners[0].rgba != corners[1].rgba || corners[0].rgba != corners[2].rgba) {
    fill([shade = Shade(corners)](FourPixels four, int x, int y) { return Modulate(four, shade(x, y)); });
  } else if (color != kWhite) {
    fill([color](FourPixels four, int, int) { return Modulate(four, FourPixels{} + color); });
  } else {
    fill([](FourPixels four, int, int) { return four; });
  }
}

}  // namespace host
