#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace host {

/// Rows from the top, 0xAARRGGBB. Colours are multiplied by alpha, so that filtering leaves no fringes.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  /// The size of the picture in it, which halving an odd size leaves a little smaller than the bitmap.
  engine::Vec2 extent;

  // With `halved`, these give what `Halved` would, without the full size ever being in memory.
  static Bitmap From(const engine::Pixels& pixels, bool halved);
  /// Empty when the bytes are damaged.
  static Bitmap FromPacked(std::string_view packed, bool halved);

  Bitmap Halved() const;
};

/// A pixel with sixteen bits for each channel, so that one multiplication weighs all four.
using WidePixel = std::uint64_t;
inline constexpr WidePixel kLowBytes = 0x00FF00FF00FF00FF;

constexpr WidePixel Widen(std::uint32_t pixel) { return (pixel | WidePixel{pixel} << 24) & kLowBytes; }
constexpr std::uint32_t Narrow(WidePixel pixel) { return static_cast<std::uint32_t>(pixel | pixel >> 24); }

/// Multiplies every channel by `byte` / 255, rounded.
constexpr WidePixel Scale(WidePixel pixel, std::uint32_t byte) {
  const WidePixel product = pixel * byte + 0x0080008000800080;
  return (product + (product >> 8 & kLowBytes)) >> 8 & kLowBytes;
}

/// From the four bytes red, green, blue and alpha.
constexpr std::uint32_t Premultiplied(const std::uint8_t* rgba) {
  const std::uint32_t opaque = 0xFF000000 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  return rgba[3] == 255 ? opaque : Narrow(Scale(Widen(opaque), rgba[3]));
}

}  // namespace host
