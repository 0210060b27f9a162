/*
 * Supplies a seed taken from the clock and random whole numbers between two bounds; the text
 * overload parses its bounds and leaves the length check to the numeric one.
 */
#include "core/collections/collection_helpers.h"

#include "core/text/conversions.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace Zelvik::SceneExtensions {

std::uint32_t ClockSeed() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::sys_days kYearOne = std::chrono::year(1) / 1 / 1;
  // The cast drops the high bits, so the seed wraps about every 429 seconds.
  return static_cast<std::uint32_t>((std::chrono::floor<Ticks>(Time::WallClock()) - kYearOne).count());
}

std::int64_t ToRandomValue(const std::vector<std::int64_t>& range) {
  if (range.size() != 2) {
    LogError("===数组长度不够或者为空");
    return 0;
  }
  // Only the offset is drawn as a float: large bounds do not survive being one.
  const long double span = static_cast<long double>(range[1]) - range[0] + 1;
  const auto drawn = static_cast<std::int64_t>(range[0] + span * Random::Range(0.f, 1.f));
  // For {1, 3} the span is 3: a draw of 0.5 gives 2.5, cut to 2, and a draw of 1 gives 4, clamped
  // to 3. Reversed bounds skip the clamp, which would turn every draw into `range[1]`.
  return span > 0 ? std::min(drawn, range[1]) : drawn;
}

std::int64_t ToRandomValue(const std::vector<std::string>& range) {
  std::vector<std::int64_t> numbers;
  numbers.reserve(range.size());
  for (const std::string& text : range) numbers.push_back(ToLong(text, 0));
  return ToRandomValue(numbers);
}

}  // namespace Zelvik::SceneExtensions
