#pragma once

#include <cstdint>
#include <cstring>

/// Colour arithmetic on four premultiplied pixels at once, in the compiler's portable vector types.
namespace host {

using FourPixels [[gnu::vector_size(16)]] = std::uint32_t;

inline FourPixels LoadFour(const std::uint32_t* pixels) {
  FourPixels four;
  std::memcpy(&four, pixels, sizeof four);
  return four;
}

/// Multiplies every channel by the same channel of `factors` / 255, rounded.
inline FourPixels Modulate(FourPixels pixels, FourPixels factors) {
  using Lanes [[gnu::vector_size(16)]] = std::uint16_t;
  const auto scale = [](Lanes bytes, Lanes by) {
    const Lanes product = bytes * by + 128;
    return (product + (product >> 8)) >> 8;
  };
  const auto a = reinterpret_cast<Lanes>(pixels), b = reinterpret_cast<Lanes>(factors);
  return reinterpret_cast<FourPixels>(scale(a & 255, b & 255) | scale(a >> 8, b >> 8) << 8);
}

/// What shows where `front` lies over `back`.
inline FourPixels Over(FourPixels front, FourPixels back) {
  FourPixels clear = ~front >> 24;
  clear |= clear << 8;
  return front + Modulate(back, clear | clear << 16);
}

}  // namespace host
