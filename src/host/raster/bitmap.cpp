/*
 * Turns decoded or packed pictures into premultiplied bitmaps, at full or half size. Both sources
 * go through `FromRows`, which reads one or two rows at a time from the top, while `Halved`
 * shrinks a finished bitmap. Either way `HalveRows` averages blocks of two by two pixels, so the
 * results agree.
 */
#include "host/raster/bitmap.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "engine/render/packed_picture.h"

namespace host {
namespace {

/// Writes a row of half the width. `toArgb` tells what a pixel of the two rows is in a bitmap.
void HalveRows(const std::uint32_t* upper, const std::uint32_t* lower, int width, std::uint32_t* half,
               auto toArgb) {
  for (int left = 0; left < width; left += 2) {
    // At an odd width the last column is paired with itself: with width 5, the last left and right
    // are both 4.
    const int right = std::min(left + 1, width - 1);
    const std::uint32_t a = upper[left], b = upper[right], c = lower[left], d = lower[right];
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) {  // most of a comic is flat
      *half++ = toArgb(a);
    } else {
      // Four channels sum to at most 1020, or 1022 with the 2 that rounds, so no lane spills into
      // the next. For example, 10, 11, 11 and 11 give 45 >> 2 = 11. The mask drops the bits that
      // the shift brings down from the lane above.
      const WidePixel sum = Widen(toArgb(a)) + Widen(toArgb(b)) + Widen(toArgb(c)) + Widen(toArgb(d));
      *half++ = Narrow((sum + 0x0002000200020002) >> 2 & kLowBytes);
    }
  }
}

Bitmap Blank(int width, int height, engine::Vec2 extent, bool halved) {
  // The bitmap's size rounds up but the extent does not: 5 by 3 becomes 3 by 2 with an extent of
  // 2.5 by 1.5.
  if (halved) return Blank((width + 1) / 2, (height + 1) / 2, extent / 2, false);
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), extent};
}

/// `read` fills a span with the next bytes of a picture, and returns false when it cannot.
Bitmap FromRows(int width, int height, bool halved, auto read) {
  Bitmap bitmap = Blank(width, height, {static_cast<float>(width), static_cast<float>(height)}, halved);
  const auto toArgb = [](std::uint32_t rgba) {
    return Premultiplied(reinterpret_cast<std::uint8_t*>(&rgba));
  };
  const int step = halved ? 2 : 1;
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * step);
  std::uint32_t* out = bitmap.argb.data();
  for (int y = 0; y < height; y += step, out += bitmap.width) {
    // The last row of an odd height comes alone, and then serves as both the upper and the lower
    // row.
    const std::size_t count = std::min(step, height - y);
    if (!read(std::span(reinterpret_cast<std::uint8_t*>(rows.data()), count * width * 4))) return {};
    if (halved) {
      HalveRows(rows.data(), &rows[(count - 1) * width], width, out, toArgb);
    } else {
      std::ranges::transform(rows, out, toArgb);
    }
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::From(const engine::Pixels& pixels, bool halved) {
  return FromRows(pixels.width, pixels.height, halved, [next = pixels.rgba.data()](auto bytes) mutable {
    std::memcpy(bytes.data(), next, bytes.size());
    next += bytes.size();
    return true;
  });
}

Bitmap Bitmap::FromPacked(std::string_view packed, bool halved) {
  engine::PackedRows rows(packed);
  return FromRows(rows.width(), rows.height(), halved, [&](auto bytes) { return rows.Read(bytes); });
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Blank(width, height, extent, true);
  const auto row = [](auto& bitmap, int y) {
    return &bitmap.argb[static_cast<std::size_t>(y) * bitmap.width];
  };
  // These pixels are premultiplied already, so they are averaged as they are.
  for (int y = 0; y < height; y += 2) {
    HalveRows(row(*this, y), row(*this, std::min(y + 1, height - 1)), width, row(half, y / 2),
              std::identity());
  }
  return half;
}

}  // namespace host
