/*
 * Converts colours from hexadecimal text to float channels, and from those to bytes.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() == 3 ? 1 : 2;
  // Channels without digits stay at 1, so a colour given without alpha is opaque.
  float channels[] = {1, 1, 1, 1};
  for (float* channel = channels; !text.empty(); text.remove_prefix(digits)) {
    unsigned value = 0;
    const char* end = text.data() + digits;
    // Anything but hex digits stops the parser short of `end`. "#f80" gives 15/15, 8/15 and 0/15,
    // which Bytes turns into 255, 136 and 0.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    *channel++ = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::array<std::uint8_t, 4> Color::Bytes() const {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace engine
