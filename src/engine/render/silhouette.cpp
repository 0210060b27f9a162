/*
 * Grows a shape by stamping a soft disc on each pixel of its outline, while pixels inside it are
 * simply filled. Only alpha is written, on a blank picture that is larger by the margin on each
 * side; growth beyond that is cut off.
 */
#include "engine/render/silhouette.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFaint = 64;

// Outside the picture counts as empty, so a shape that touches the border has its edge there.
bool IsSolid(const Pixels& picture, int x, int y) {
  return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.Alpha(x, y) > kFaint;
}

void StampDisc(Pixels& onto, int centerX, int centerY, float radius) {
  const int reach = static_cast<int>(radius);
  for (int y = std::max(centerY - reach, 0); y <= std::min(centerY + reach, onto.height - 1); ++y) {
    for (int x = std::max(centerX - reach, 0); x <= std::min(centerX + reach, onto.width - 1); ++x) {
      std::uint8_t& alpha = onto.Alpha(x, y);
      if (alpha == 255) continue;
      const int squared = (x - centerX) * (x - centerX) + (y - centerY) * (y - centerY);
      // With a radius of 2.5, a pixel at distance 1 is fully covered and one at distance 2 gets
      // 0.5, an alpha of 127.
      const float cover = std::clamp(radius - std::sqrt(static_cast<float>(squared)), 0.0f, 1.0f);
      // The larger value wins, so overlapping discs neither add up nor erase each other.
      alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
    }
  }
}

}  // namespace

Pixels GrownSilhouette(const Pixels& picture, float radius, int margin) {
  Pixels grown = Pixels::Blank(picture.width + 2 * margin, picture.height + 2 * margin);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!IsSolid(picture, x, y)) continue;
      const bool inner = IsSolid(picture, x - 1, y) && IsSolid(picture, x + 1, y) &&
                         IsSolid(picture, x, y - 1) && IsSolid(picture, x, y + 1);
      if (inner) {
        grown.Alpha(x + margin, y + margin) = 255;
      } else {
        // How much of an edge pixel is covered tells where in it the edge lies.
        StampDisc(grown, x + margin, y + margin, radius + picture.Alpha(x, y) / 255.0f);
      }
    }
  }
  return grown;
}

}  // namespace engine
