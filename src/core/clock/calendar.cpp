/*
 * Answers date questions from one running count of seconds. Where the player's date is wanted, now
 * is shifted by the player's offset and then read as UTC, which shows that player's calendar.
 * Midnights go the other way, from a date back to a moment, through the device's zone. InstallDay
 * builds on these and keeps its result in the preferences and the user data.
 */
#include "core/clock/calendar.h"

#include "core/clock/get_server_time.h"
#include "core/platform/channel.h"
#include "core/user/user_data.h"
#include "engine/storage/preferences.h"

namespace Z_SDK::Tools {

using namespace std::chrono;

namespace {

const std::string kInstallDayKey = "zelvInstallDay";

std::int64_t Now(bool withOffset) {
  return GetNowTimeStamp() + (withOffset ? GetServerTime::UTC_Offset() : 0);
}

/// When that date begins in the device's zone.
std::int64_t LocalMidnight(local_days date) { return GetTimeStamp({date}); }

std::string NowAsText(int offsetTime, std::string_view format) {
  // The offset is part of the sum, so the time is read as UTC below; a local conversion would
  // shift it twice.
  const std::int64_t time =
      GetNowTimeStamp() + offsetTime + Preferences::GetInt(GetServerTime::kUtcOffsetKey);
  return GetDateTime(time, false).ToString(format);
}

}  // namespace

std::int64_t GetNowTimeStamp() {
  // With a base of 1700000000 and 12.8 s since launch, now is 1700000012.
  return GetServerTime::NTPServerTime() + static_cast<std::int64_t>(Time::RealNow());
}

std::int64_t GetServerTime() { return GetNowTimeStamp(); }

bool IsGetServerTime() { return IsHardCore() || GetServerTime::IsGetServerTime(); }

std::int64_t GetLocalTimestamp() { return floor<seconds>(Time::WallClock().time_since_epoch()).count(); }

std::int64_t GetAfterTime(int hour) { return GetNowTimeStamp() + seconds(hours(hour)).count(); }

DateTime GetDateTime(std::int64_t timeStamp, bool toLocal) {
  return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(DateTime{});
}

std::int64_t GetTimeStamp(const DateTime& dt) { return DateTimeExtension::ToTimestamp(dt); }

std::string GetStringTime(int offsetTime) {
  return NowAsText(offsetTime, DataTimeExtensionConst::DateTimeFormatString);
}

std::string GetStringTime(std::string_view format) { return NowAsText(0, format); }

int GetTotalDay(bool isLocal) { return GetDayFormTimeStamp(Now(isLocal)); }

int GetDayFormTimeStamp(std::int64_t timestamp) {
  // Cuts to whole days and drops the sign: 172805 gives 2, and -86400 gives 1.
  return static_cast<int>(abs(duration_cast<days>(seconds(timestamp))).count());
}

std::int64_t GetNow24TimeStamp(bool isUTC_Offset) {
  return LocalMidnight(GetDateTime(Now(isUTC_Offset), false).Date() + days(1)) + 1;
}

int GetNow24OverTimeStamp() { return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp()); }

std::int64_t GetNextWeekMondayTime() {
  const DateTime today = GetDateTime(Now(true), false);
  // The weekday difference runs from 0 on Monday to 6 on Sunday. A Wednesday goes 2 days back and
  // 7 on, so 5 ahead; a Sunday ends up 1 ahead.
  return LocalMidnight(today.Date() - (today.DayOfWeek() - Monday) + weeks(1));
}

int InstallDay() {
  const int stored = Preferences::GetInt(kInstallDayKey);
  UserData& user = UserData::GetData();
  const int installTime = user.installTime;
  const int today = GetTotalDay(true);
  // Day number 0 counts as not recorded, so this branch needs a day from an earlier run.
  if (stored != 0) {
    if (installTime <= 0) {
      user.SetInstallTime(
          static_cast<int>(GetServerTime::UTC_Offset() + LocalMidnight(local_days(days(today)))));
    }
    return today - stored;
  }
  // Neither value is known, so the installation is taken to be now.
  if (installTime <= 0) {
    Preferences::SetInt(kInstallDayKey, today);
    user.SetInstallTime(static_cast<int>(GetServerTime()));
  } else {
    const days day = GetDateTime(installTime, true).Date().time_since_epoch();
    Preferences::SetInt(kInstallDayKey, static_cast<int>(abs(day).count()));
  }
  return 0;
}

}  // namespace Z_SDK::Tools
