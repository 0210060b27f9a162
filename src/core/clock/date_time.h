#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Z_SDK {

/// What a calendar and a clock on the wall show, and in which zone they hang.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  /// By default 1970-01-01 00:00:00.
  std::chrono::local_time<std::chrono::milliseconds> reading{};
  Kind kind = Kind::Unspecified;

  std::chrono::local_days Date() const { return floor<std::chrono::days>(reading); }
  std::chrono::year_month_day YearMonthDay() const { return std::chrono::year_month_day(Date()); }
  std::chrono::weekday DayOfWeek() const { return std::chrono::weekday(Date()); }
  std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay() const {
    return std::chrono::hh_mm_ss(reading - Date());
  }

  /// Runs of y, M, d, H, m and s stand for year, month, day, hour (0-23), minute and second, filled with
  /// zeros to the run's length. "yy" is the year of the century, "fff" the millisecond; all else is copied.
  std::string ToString(std::string_view format) const;
};

namespace DataTimeExtensionConst {
inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";
/// The Unix epoch, in ticks of 100 ns from 0001-01-01.
inline constexpr std::int64_t TiksUtc1970 = 621355968000000000;
}  // namespace DataTimeExtensionConst

/// Timestamps are Unix seconds, or milliseconds where asked. These serve any thread.
namespace DateTimeExtension {

/// A reading of unspecified kind counts as the device's local time.
std::int64_t ToTimestamp(const DateTime& dt, bool millisecond = false);
/// Nothing, and an error line, outside the years 1 to 9999.
std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond = false);
/// Nothing for a text that is no whole number.
std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond = false);
std::string To_yyyy_MM_dd_HH_mm_ss(const DateTime& dt);

/// How far the device's zone is ahead of UTC at that moment.
std::chrono::seconds LocalOffset(std::int64_t timestamp);

}  // namespace DateTimeExtension
}  // namespace Z_SDK
