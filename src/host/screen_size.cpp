/*
 * Splits the text at its first 'x' and accepts it only when both halves parse as whole numbers in
 * range; anything else ends in the throw.
 */
#include "host/screen_size.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace host {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<float> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // An empty half, or a number too big for int, gets past this test but leaves `side` at 0, which
  // the range check refuses.
  if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
  if (side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

}  // namespace

engine::Vec2 ParseScreenSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument(fmt::format("--size takes WxH, each from {} to {}, such as 540x960, not \"{}\"",
                                          kShortestSide, kLongestSide, text));
}

}  // namespace host
