#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock/date_time.h"

// The toolbox's clock and calendar. Times are Unix seconds, and "now" is the trusted clock's.
namespace Z_SDK::Tools {

/// Serves any thread, and goes on while the game is paused.
std::int64_t GetNowTimeStamp();
std::int64_t GetServerTime();
/// The trusted time is known, or the channel does without it.
bool IsGetServerTime();
/// The device's own clock.
std::int64_t GetLocalTimestamp();
std::int64_t GetAfterTime(int hour);

/// 1970-01-01 00:00:00 for a time out of range.
DateTime GetDateTime(std::int64_t timeStamp, bool toLocal);
std::int64_t GetTimeStamp(const DateTime& dt);
/// Now in the player's zone, `offsetTime` seconds on, as "yyyy-MM-dd HH:mm:ss".
std::string GetStringTime(int offsetTime = 0);
/// Now in the player's zone; see `DateTime::ToString`.
std::string GetStringTime(std::string_view format);

// Day numbers count from 1970-01-01.
int GetTotalDay(bool isLocal);
int GetDayFormTimeStamp(std::int64_t timestamp);

/// One second past the next midnight.
std::int64_t GetNow24TimeStamp(bool isUTC_Offset);
/// The seconds left until then.
int GetNow24OverTimeStamp();
/// The start of next Monday; on a Monday, of the one a week later.
std::int64_t GetNextWeekMondayTime();

/// The days since the installation, whose day and time it records if they are missing.
int InstallDay();

}  // namespace Z_SDK::Tools
