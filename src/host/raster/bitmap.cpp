#include "host/raster/bitmap.h"

#include <algorithm>

namespace host {

Bitmap Bitmap::From(const engine::Pixels& pixels) {
  Bitmap bitmap{pixels.width, pixels.height, std::vector<std::uint32_t>(pixels.rgba.size() / 4),
                {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}};
  for (std::size_t i = 0; i < bitmap.argb.size(); ++i) bitmap.argb[i] = Premultiplied(&pixels.rgba[i * 4]);
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  Bitmap half{(width + 1) / 2, (height + 1) / 2, {}, extent / 2};
  half.argb.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < height; y += 2) {
    const std::uint32_t* upper = &argb[static_cast<std::size_t>(y) * width];
    const std::uint32_t* lower = y + 1 < height ? upper + width : upper;
    for (int left = 0; left < width; left += 2) {
      const int right = std::min(left + 1, width - 1);
      const WidePixel sum = Widen(upper[left]) + Widen(upper[right]) + Widen(lower[left]) + Widen(lower[right]);
      half.argb.push_back(Narrow((sum + 0x0002000200020002) >> 2 & kLowBytes));
    }
  }
  return half;
}

}  // namespace host
