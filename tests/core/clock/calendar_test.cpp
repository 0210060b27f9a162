/*
 * Tests the conversions between timestamps and local dates, the counting of days and the record of
 * the installation day. Each launch sets a time zone and a fixed wall clock, then calls
 * DataStandardTime, so the expected values can be worked out by hand. Preferences and user data
 * survive a relaunch within a test, which is how the saved offset and installation day are
 * examined. Zones are POSIX strings, whose sign is reversed: "AAA-8" is eight hours ahead of UTC.
 */
#include "core/clock/calendar.h"

#include <cstdlib>

#include "core/clock/get_server_time.h"
#include "core/user/user_data.h"
#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"
#include "support/time_zone.h"

using namespace Z_SDK;
using testing::ElementsAre;

namespace {

constexpr std::int64_t kTuesdayNight = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
constexpr std::int64_t kDay = 86'400;

class CalendarTest : public AppTest {
 protected:
  std::optional<TimeZone> deviceZone;

  void Launch(const char* zone, std::int64_t now = kTuesdayNight) {
    deviceZone.emplace(zone);
    Restart();
    Resources::Override("UserRecord", R"({"key": "0123456789abcdef"})");
    host.SetWallClock(std::chrono::sys_seconds(std::chrono::seconds(now)));
    // This comes last so that the offset is worked out for the zone and clock set above.
    GetServerTime::DataStandardTime();
  }
};

TEST_F(CalendarTest, OnlyAPositiveOffsetOutlivesAChangeOfZone) {
  // Offsets are cut to whole hours, so 3:30 behind gives -10800 and 5:30 ahead gives 18000. The
  // saved negative offset is replaced at the second launch, while the positive one stays at the
  // third, although that zone is eight hours ahead.
  const std::pair<const char*, int> launches[] = {{"AAA3:30", -10800}, {"AAA-5:30", 18000}, {"AAA-8", 18000}};
  for (const auto& [zone, offset] : launches) {
    Launch(zone);
    EXPECT_EQ(GetServerTime::UTC_Offset(), offset) << zone;
    EXPECT_EQ(Preferences::GetInt("utcOffset"), offset) << zone;
  }
}

TEST_F(CalendarTest, CountsDaysInThePlayersZone) {
  Launch("AAA-8");
  // Local time is 06:13:20 on the 15th, and the 40 seconds are added to it.
  EXPECT_EQ(Tools::GetStringTime(40), "2023-11-15 06:14:00");
  EXPECT_EQ(Tools::GetStringTime("yy年M月d日 H.mm"), "23年11月15日 6.13");
  // 1,700,000,000 / 86,400 is 19675.9, so the UTC day is 19675; eight hours more pass midnight
  // into 19676.
  EXPECT_EQ(Tools::GetTotalDay(false), 19675);
  EXPECT_EQ(Tools::GetTotalDay(true), 19676);
  EXPECT_EQ(Tools::GetNow24OverTimeStamp(), 17 * 3600 + 46 * 60 + 41);
  // It is still the 14th in UTC but already the 15th locally, so the two results are a day apart.
  EXPECT_EQ(Tools::GetNow24TimeStamp(false), Tools::GetNow24TimeStamp(true) - kDay);

  // This is Monday the 20th at 00:00 local time. One second earlier it is still the next Monday;
  // at that very moment the answer moves on a week.
  const std::int64_t monday = 1'700'409'600;  // 2023-11-19 16:00 UTC
  EXPECT_EQ(Tools::GetNextWeekMondayTime(), monday);
  Launch("AAA-8", monday - 1);
  EXPECT_EQ(Tools::GetNextWeekMondayTime(), monday);
  Launch("AAA-8", monday);
  EXPECT_EQ(Tools::GetNextWeekMondayTime(), monday + 7 * kDay);
}

TEST_F(CalendarTest, ConvertsBothWaysAcrossSummerTime) {
  Launch("CET-1CEST,M3.5.0,M10.5.0/3");
  // The first two moments are one second apart, yet the local clock jumps from 01:59:59 to
  // 03:00:00. The third lies before 1970 and checks negative timestamps.
  const std::pair<std::int64_t, const char*> moments[] = {{1'679'792'399, "2023-03-26 01:59:59"},
                                                          {1'679'792'400, "2023-03-26 03:00:00"},
                                                          {-1, "1970-01-01 00:59:59"}};
  for (const auto& [timestamp, text] : moments) {
    const DateTime local = Tools::GetDateTime(timestamp, true);
    EXPECT_EQ(DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(local), text);
    EXPECT_EQ(Tools::GetTimeStamp(local), timestamp);
  }
  const auto precise = DateTimeExtension::ToDateTime("1700000000042", false, true);
  EXPECT_EQ(precise.value().ToString("HH:mm:ss.fff"), "22:13:20.042");
  EXPECT_EQ(DateTimeExtension::ToTimestamp(*precise, true), 1'700'000'000'042);
  EXPECT_FALSE(DateTimeExtension::ToDateTime("soon", false));
  // A timestamp out of range gives 1970-01-01 at hour 00, without the zone's extra hour, and logs
  // one error.
  EXPECT_EQ(Tools::GetDateTime(INT64_MAX, true).ToString("yyyy-MM-dd HH"), "1970-01-01 00");
  EXPECT_THAT(TakeErrors(), ElementsAre("时间戳转本地时间错误:9223372036854775807"));
}

TEST_F(CalendarTest, RecordsTheInstallationAndRebuildsEitherHalfFromTheOther) {
  Launch("AAA-8");
  EXPECT_EQ(Tools::InstallDay(), 0);
  EXPECT_EQ(UserData::GetData().installTime, kTuesdayNight);
  Launch("AAA-8", kTuesdayNight + kDay);
  EXPECT_EQ(Tools::InstallDay(), 1);

  // The day is rebuilt from the installation time in the user data: 1,700,000,000 plus eight hours
  // falls on day 19676. The rebuilding call itself answers 0.
  Preferences::DeleteKey("zelvInstallDay");
  EXPECT_EQ(Tools::InstallDay(), 0);
  EXPECT_EQ(Preferences::GetInt("zelvInstallDay"), 19676);

  // Now the user data is lost and the stored day 19676 remains. Today is day 19677, so the count
  // is 1 again, and the installation time is filled in anew.
  std::filesystem::remove_all(dataFolder / "zelvik");
  Launch("AAA-8", kTuesdayNight + kDay);
  EXPECT_EQ(Tools::InstallDay(), 1);
  EXPECT_EQ(UserData::GetData().installTime, 19677 * kDay);
}

}  // namespace
