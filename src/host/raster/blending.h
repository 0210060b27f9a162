#pragma once

#include <cstdint>
#include <cstring>

/// Colour arithmetic on four premultiplied pixels at once, in the compiler's portable vector types.
namespace host {

using FourPixels [[gnu::vector_size(16)]] = std::uint32_t;
/// Each pixel's channels in two halves: blue and red, green and alpha.
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;

inline FourPixels LoadFour(const std::uint32_t* pixels) {
  FourPixels four;
  std::memcpy(&four, pixels, sizeof four);
  return four;
}

/// Multiplies every channel by the same channel of `factors` / 255, rounded.
inline FourPixels Modulate(FourPixels pixels, FourPixels factors) {
  const auto scale = [](Lanes bytes, Lanes by) {
    const Lanes product = bytes * by + 128;
    return (product + (product >> 8)) >> 8;
  };
  const auto a = reinterpret_cast<Lanes>(pixels), b = reinterpret_cast<Lanes>(factors);
  return reinterpret_cast<FourPixels>(scale(a & 255, b & 255) | scale(a >> 8, b >> 8) << 8);
}

inline bool IsClear(FourPixels pixels) {
  using Halves [[gnu::vector_size(16)]] = std::uint64_t;
  const auto halves = reinterpret_cast<Halves>(pixels);
  return (halves[0] | halves[1]) == 0;
}

inline bool IsOpaque(FourPixels pixels) { return IsClear(~pixels & 0xFF000000); }

/// Filters between the texels `upperLeft`, `upperRight`, `lowerLeft` and `lowerRight` of each pixel. `across`
/// and `down` are the weights, of 256 parts, of the right and the lower; the result is rounded down after
/// each step, first along the rows and then between them.
inline FourPixels Bilinear(FourPixels upperLeft, FourPixels upperRight, FourPixels lowerLeft,
                           FourPixels lowerRight, FourPixels across, FourPixels down) {
  const auto x = reinterpret_cast<Lanes>(across * 0x10001), y = reinterpret_cast<Lanes>(down * 0x10001);
  const auto mix = [](Lanes from, Lanes to, Lanes weight) {
    return (from * (256 - weight) + to * weight) >> 8;
  };
  const auto a = reinterpret_cast<Lanes>(upperLeft), b = reinterpret_cast<Lanes>(upperRight),
             c = reinterpret_cast<Lanes>(lowerLeft), d = reinterpret_cast<Lanes>(lowerRight);
  const auto half = [&](auto channels) {
    return mix(mix(channels(a), channels(b), x), mix(channels(c), channels(d), x), y);
  };
  return reinterpret_cast<FourPixels>(half([](Lanes l) { return l & 255; }) |
                                      half([](Lanes l) { return l >> 8; }) << 8);
}

/// What shows where `front` lies over `back`.
inline FourPixels Over(FourPixels front, FourPixels back) {
  FourPixels clear = ~front >> 24;
  clear |= clear << 8;
  return front + Modulate(back, clear | clear << 16);
}

}  // namespace host
