#include "host/raster/bitmap.h"

#include <algorithm>

namespace host {
namespace {

Bitmap Halve(int width, int height, engine::Vec2 extent, auto pixelAt) {
  Bitmap half{(width + 1) / 2, (height + 1) / 2, {}, extent / 2};
  half.argb.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < height; y += 2) {
    const std::size_t upper = static_cast<std::size_t>(y) * width,
                      lower = y + 1 < height ? upper + width : upper;
    for (int left = 0; left < width; left += 2) {
      const int right = std::min(left + 1, width - 1);
      const WidePixel sum = Widen(pixelAt(upper + left)) + Widen(pixelAt(upper + right)) +
                            Widen(pixelAt(lower + left)) + Widen(pixelAt(lower + right));
      half.argb.push_back(Narrow((sum + 0x0002000200020002) >> 2 & kLowBytes));
    }
  }
  return half;
}

}  // namespace

Bitmap Bitmap::From(const engine::Pixels& pixels) {
  Bitmap bitmap{pixels.width, pixels.height, std::vector<std::uint32_t>(pixels.rgba.size() / 4),
                pixels.Size()};
  for (std::size_t i = 0; i < bitmap.argb.size(); ++i) bitmap.argb[i] = Premultiplied(&pixels.rgba[i * 4]);
  return bitmap;
}

Bitmap Bitmap::HalfOf(const engine::Pixels& pixels) {
  return Halve(pixels.width, pixels.height, pixels.Size(),
               [&](std::size_t i) { return Premultiplied(&pixels.rgba[i * 4]); });
}

Bitmap Bitmap::Halved() const {
  return Halve(width, height, extent, [this](std::size_t i) { return argb[i]; });
}

}  // namespace host
