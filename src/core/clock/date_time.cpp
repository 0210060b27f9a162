/*
 * Converts between timestamps and wall-clock readings and writes readings as text. The kind that
 * ToDateTime puts on a reading tells ToTimestamp whether a zone offset has to come off again, so
 * the two undo each other. ToString cuts its format into runs of one repeated letter and fills
 * each run separately.
 */
#include "core/clock/date_time.h"

#include <fmt/core.h>

#include <ctime>

#include "core/text/conversions.h"
#include "engine/base/log.h"

namespace Z_SDK {

using namespace std::chrono;

namespace {

constexpr seconds kEarliest = sys_days(year(1) / 1 / 1).time_since_epoch();
// One second before the year 10000, which is 9999-12-31 23:59:59.
constexpr seconds kLatest = sys_days(year(10000) / 1 / 1).time_since_epoch() - seconds(1);

// An empty result tells ToString to copy the run as it stands.
std::optional<std::int64_t> Field(const DateTime& dt, char letter, std::size_t width) {
  const year_month_day date = dt.YearMonthDay();
  switch (letter) {
    case 'y': return width <= 2 ? int(date.year()) % 100 : int(date.year());
    case 'M': return unsigned(date.month());
    case 'd': return unsigned(date.day());
    case 'H': return dt.TimeOfDay().hours().count();
    case 'm': return dt.TimeOfDay().minutes().count();
    case 's': return dt.TimeOfDay().seconds().count();
    case 'f': return width == 3 ? std::optional(dt.TimeOfDay().subseconds().count()) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    // Takes the equal characters at the front. In the last run nothing different follows, and
    // substr then takes all that is left.
    const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
    const auto field = Field(*this, run.front(), run.size());
    // The run's length is the least width: March under "MM" gives "03", while "yy" in 2024 gives
    // "24".
    text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
    format.remove_prefix(run.size());
  }
  return text;
}

namespace DateTimeExtension {

seconds LocalOffset(std::int64_t timestamp) {
  const std::time_t moment = timestamp;
  std::tm local{};
  // Unlike localtime, this fills the caller's own structure, so threads do not share a result.
  localtime_r(&moment, &local);
  return seconds(local.tm_gmtoff);
}

std::int64_t ToTimestamp(const DateTime& dt, bool millisecond) {
  milliseconds sinceEpoch = dt.reading.time_since_epoch();
  if (dt.kind != DateTime::Kind::Utc) {
    // The offset depends on the moment that is sought, so a first guess leads to it.
    const seconds reading = floor<seconds>(sinceEpoch);
    // One hour ahead of UTC, a reading of 36000 leads to the guess 32400; the offset at that
    // moment, 3600, gives 32400 again. The second lookup matters near a clock change, where the
    // two offsets can differ.
    sinceEpoch -= LocalOffset((reading - LocalOffset(reading.count())).count());
  }
  return millisecond ? sinceEpoch.count() : duration_cast<seconds>(sinceEpoch).count();
}

std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
  // Rounds down, also before 1970: -1500 ms belongs to second -2.
  const seconds whole = millisecond ? floor<seconds>(milliseconds(timestamp)) : seconds(timestamp);
  // This must come before the widening to milliseconds below, which a huge count of seconds would
  // overflow.
  if (whole < kEarliest || whole > kLatest) {
    engine::LogError(fmt::format("时间戳转本地时间错误:{}", timestamp));
    return std::nullopt;
  }
  const local_time<milliseconds> utc(millisecond ? milliseconds(timestamp) : whole);
  if (!localTime) return DateTime{utc, DateTime::Kind::Utc};
  return DateTime{utc + LocalOffset(whole.count()), DateTime::Kind::Local};
}

std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond) {
  const auto number = Zelvik::ParseNumber<std::int64_t>(timestamp);
  return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

std::string To_yyyy_MM_dd_HH_mm_ss(const DateTime& dt) {
  return dt.ToString(DataTimeExtensionConst::DateTimeFormatString);
}

}  // namespace DateTimeExtension
}  // namespace Z_SDK
