#include "host/raster/triangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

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
  std::int64_t perY() const { return perY_; }

 private:
  static std::int64_t Fixed(double value) { return std::llround(std::clamp(value, -1e9, 1e9) * 0x1p32); }

  std::int64_t origin_, perX_, perY_;
};

/// `weight` of 256 parts come from `to`.
WidePixel Mix(WidePixel from, WidePixel to, std::uint32_t weight) {
  return (from * (256 - weight) + to * weight) >> 8 & kLowBytes;
}

// Texel centres lie at halves. The extra 1/512 rounds the weights, which have eight bits.
Gradient TexelsAcross(const Bitmap& source, const Corners& corners) {
  return {corners, [&](const Vertex& v) { return double{v.uv.x} * source.extent.x - 0.5 + 0x1p-9; }};
}
Gradient TexelsDown(const Bitmap& source, const Corners& corners) {
  return {corners, [&](const Vertex& v) { return double{v.uv.y} * source.extent.y - 0.5 + 0x1p-9; }};
}

/// Filters one pixel at a time: the plain form of `Sampler`, which must give the same.
class PlainSampler {
 public:
  PlainSampler(const Bitmap& source, const Corners& corners)
      : texels_(source.argb.data()),
        width_(source.width),
        height_(source.height),
        u_(TexelsAcross(source, corners)),
        v_(TexelsDown(source, corners)) {}

  /// Gives the pixels of a row four at a time, from this one on.
  auto operator()(int x, int y) const {
    return [this, u = u_.At(x, y), v = v_.At(x, y)]() mutable {
      FourPixels four{};
      for (int i = 0; i < 4; ++i, u += u_.perX(), v += v_.perX()) four[i] = Sample(RowsAt(v), u);
      return four;
    };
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

/// Filters four pixels at once. Each takes two neighbouring texels from each of two rows, both inside the
/// texture: at its last column or row the pair ends there and the second has all the weight, which gives what
/// `PlainSampler` gives. The source is at least two texels wide.
class Sampler {
 public:
  Sampler(const Bitmap& source, const Corners& corners, const PixelBox& clip)
      : texels_(source.argb.data()),
        width_(source.width),
        below_(source.height > 1 ? source.width : 0),
        lastColumn_(source.width - 1),
        lastRow_(std::max(source.height - 1, 1)),  // of one row, the "lower" is the same row
        u_(TexelsAcross(source, corners)),
        v_(TexelsDown(source, corners)),
        left_(clip.left) {
    // Nearly every sprite stands upright: then a column is filtered alike in every row, and can be worked out
    // once. The table goes on for the pixels that a run's last four reach past its end.
    if (u_.perY() != 0 || v_.perX() != 0) return;
    firsts_.reserve(clip.right - clip.left + 3);
    acrosses_.reserve(firsts_.capacity());
    for (int x = clip.left; x < clip.right + 3; ++x) {
      const Between column = Pair(u_.At(x, 0), lastColumn_);
      firsts_.push_back(column.first);
      acrosses_.push_back(column.weight);
    }
  }

  /// Gives the pixels of a row four at a time, from this one on.
  auto operator()(int x, int y) const {
    if (!firsts_.empty()) {
      // A sprite's texture is seldom still in the cache when the next frame comes, and waiting for it line by
      // line took longer than the filtering: the texels of a row further down are asked for while this one is
      // drawn, a line of 16 at a time.
      const std::uint32_t* ahead = texels_ + Pair(v_.At(x, y + kRowsAhead), lastRow_).first * width_;
      for (std::int64_t column = firsts_.front(); column <= firsts_.back() + 16; column += 16) {
        __builtin_prefetch(ahead + std::min<std::int64_t>(column, firsts_.back() + 1));
        __builtin_prefetch(ahead + below_ + std::min<std::int64_t>(column, firsts_.back() + 1));
      }
    }
    const Between row = Pair(v_.At(x, y), lastRow_);
    return [this, u = u_.At(x, y), v = v_.At(x, y), column = static_cast<std::size_t>(x - left_),
            upper = texels_ + row.first * width_, down = FourPixels{} + row.weight]() mutable {
      if (!firsts_.empty()) {
        const std::array at{upper + firsts_[column], upper + firsts_[column + 1], upper + firsts_[column + 2],
                            upper + firsts_[column + 3]};
        const FourPixels across = LoadFour(&acrosses_[column]);
        column += 4;
        return Filter(at, across, down);
      }
      const std::int64_t uStep = u_.perX(), vStep = v_.perX();
      const std::array columns{Pair(u, lastColumn_), Pair(u + uStep, lastColumn_),
                               Pair(u + 2 * uStep, lastColumn_), Pair(u + 3 * uStep, lastColumn_)};
      const std::array rows{Pair(v, lastRow_), Pair(v + vStep, lastRow_), Pair(v + 2 * vStep, lastRow_),
                            Pair(v + 3 * vStep, lastRow_)};
      u += 4 * uStep;
      v += 4 * vStep;
      std::array<const std::uint32_t*, 4> at;
      for (int i = 0; i < 4; ++i) at[i] = texels_ + rows[i].first * width_ + columns[i].first;
      const auto weights = [](const auto& of) {
        return FourPixels{of[0].weight, of[1].weight, of[2].weight, of[3].weight};
      };
      return Filter(at, weights(columns), weights(rows));
    };
  }

 private:
  /// The first of two neighbouring texels, and the weight of the second.
  struct Between {
    std::int32_t first;
    std::uint32_t weight;
  };

  static Between Pair(std::int64_t fixed, std::int64_t last) {
    const std::int64_t at = std::clamp<std::int64_t>(fixed >> 24, 0, last << 8);
    const std::int64_t first = std::min(at >> 8, last - 1);
    return {static_cast<std::int32_t>(first), static_cast<std::uint32_t>(at - (first << 8))};
  }

  /// Four pixels from the texels at `at` and those to their right, and the same in the row below.
  FourPixels Filter(const std::array<const std::uint32_t*, 4>& at, FourPixels across, FourPixels down) const {
    using TwoPixels [[gnu::vector_size(8)]] = std::uint32_t;
    const auto pairs = [&](std::ptrdiff_t offset) {
      std::array<TwoPixels, 4> two;
      for (int i = 0; i < 4; ++i) std::memcpy(&two[i], at[i] + offset, sizeof two[i]);
      return std::array{__builtin_shufflevector(two[0], two[1], 0, 1, 2, 3),
                        __builtin_shufflevector(two[2], two[3], 0, 1, 2, 3)};
    };
    const auto [upper, upperNext] = pairs(0);
    const auto [lower, lowerNext] = pairs(below_);
    if (IsClear(upper | upperNext | lower | lowerNext)) return FourPixels{};  // the clear margins of a sprite
    const FourPixels upperLeft = __builtin_shufflevector(upper, upperNext, 0, 2, 4, 6),
                     upperRight = __builtin_shufflevector(upper, upperNext, 1, 3, 5, 7),
                     lowerLeft = __builtin_shufflevector(lower, lowerNext, 0, 2, 4, 6),
                     lowerRight = __builtin_shufflevector(lower, lowerNext, 1, 3, 5, 7);
    // Most of a comic is flat, and filtering between equal texels gives the same again.
    if (IsClear((upper ^ lower) | (upperNext ^ lowerNext) | (upperLeft ^ upperRight))) return upperLeft;
    return Bilinear(upperLeft, upperRight, lowerLeft, lowerRight, across, down);
  }

  static constexpr int kRowsAhead = 3;

  const std::uint32_t* texels_;
  std::int64_t width_, below_, lastColumn_, lastRow_;
  Gradient u_, v_;
  int left_;
  /// Of an upright triangle, from the clip's left on: each column's first texel and the weight of the next.
  std::vector<std::int32_t> firsts_;
  std::vector<std::uint32_t> acrosses_;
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
  auto next = sample(x, y);
  const auto blend = [&](std::size_t from, std::size_t pixels) {
    const FourPixels front = next();
    if (IsClear(front)) return;  // the clear margins of a sprite
    FourPixels four = tint(front, x + static_cast<int>(from), y);
    if (!IsOpaque(four)) {  // else nothing shows through
      FourPixels back{};
      std::memcpy(&back, &target[from], pixels * sizeof back[0]);
      four = Over(four, back);
    }
    std::memcpy(&target[from], &four, pixels * sizeof four[0]);
  };
  std::size_t done = 0;
  for (; done + 4 <= target.size(); done += 4) blend(done, 4);
  if (done < target.size()) blend(done, target.size() - done);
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

/// With `plainly`, the texture is filtered one pixel at a time.
void Draw(Bitmap& target, const PixelBox& clip, const Bitmap* source, Corners corners, bool plainly) {
  for (Vertex& corner : corners) corner.position.y = static_cast<float>(target.height) - corner.position.y;
  if (!std::isnormal(DoubleArea(corners))) return;
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });

  const auto fill = [&](const auto& tint) {
    if (source && (plainly || source->width < 2))
      return Fill(target, clip, corners, PlainSampler(*source, corners), tint);
    if (source) return Fill(target, clip, corners, Sampler(*source, corners, clip), tint);
    const auto white = [](int, int) { return [] { return FourPixels{} + kWhite; }; };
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

}  // namespace

void DrawTriangle(Bitmap& target, const PixelBox& clip, const Bitmap* source, Corners corners) {
  Draw(target, clip, source, corners, false);
}

void DrawTrianglePlainly(Bitmap& target, const PixelBox& clip, const Bitmap* source, Corners corners) {
  Draw(target, clip, source, corners, true);
}

}  // namespace host
