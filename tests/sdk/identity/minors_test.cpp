/*
 * Checks when a minor may play: from 20:00 to 21:00 on Fridays, weekends and holidays, but not on
 * make-up days. `IsLetIn` launches the app as a minor, sets the trusted clock, asks
 * `Pop_NonageTip` and waits for the holiday calendar, which a development server supplies and the
 * preferences keep for the day. The player ends up either admitted through the callback or in
 * front of the notice. Later tests cover resuming, adults, and the ID numbers that tell the two
 * apart.
 */
#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "identity_test.h"
#include "people.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/minors/pop_nonage_tip.h"
#include "sdk/identity/notices/pop_age_tip.h"
#include "sdk/identity/real_name/pop_authentication.h"
#include "sdk/overlay/zv_loading.h"
#include "support/dev_server.h"
#include "support/test_server.h"
#include "support/time_zone.h"

using namespace Z_SDK;
using namespace testing;
using namespace std::chrono;

namespace {

// The example calendar: 1 to 3 October (Wednesday to Friday) are holidays; Sunday 28 September and Saturday
// 11 October are make-up days.
constexpr year_month kSeptember = 2025y / 9, kOctober = 2025y / 10;

class MinorsTest : public IdentityTest {
 protected:
  // The base class has already booted, but without this server's settings or a saved minor, so the
  // app is launched again.
  MinorsTest() { Launch(); }

  void Launch() {
    BootOwn(server.Settings());
    AuthData::SaveAuthentication(kMinor.name, kMinor.idNumber);
  }

  /// Sets the trusted clock, and not the device's, to that local time.
  static void SetClock(year_month_day date, seconds time) {
    // The local time is UTC+8: 20:00 on 4 October is 12:00 UTC. `RealNow` is then taken off, so
    // the value passed on is the clock's reading at real time zero.
    const seconds utc = sys_days(date).time_since_epoch() + time - 8h;
    GetServerTime::SetNTPServerTime(utc.count() - static_cast<std::int64_t>(Time::RealNow()));
  }

  void AwaitCalendar() {
    // An object of this name exists while the calendar is being fetched. If no fetch was started,
    // the wait ends at once.
    ASSERT_TRUE(StepUntil([] { return !Scene::Find("RequestRestTime"); }));
  }

  bool IsLetIn(year_month_day date, seconds time) {
    Launch();
    SetClock(date, time);
    int admitted = 0;
    Pop_NonageTip::IfNeedOpen([&] { ++admitted; });
    AwaitCalendar();
    // The callback and the notice exclude each other, and the callback runs no more than once.
    EXPECT_EQ(admitted, IsOpen("Pop_NonageTip") ? 0 : 1);
    return admitted > 0;
  }

  static std::size_t Notices() {
    return Scene::Current().root().GetComponentsInChildren<Pop_NonageTip>().size();
  }

  // POSIX counts the offset westwards, so "CST-8" is eight hours ahead of UTC. `SetClock` relies
  // on that.
  TimeZone zone{"CST-8"};
  DevServer server{{"holidays"}};
};

TEST_F(MinorsTest, OnlyTheHourFromEightCounts) {
  // Midnight, eight in the morning, 19:59:59 and 21:00 sharp. 4 October is a Saturday, so nothing
  // but the hour can turn the player away, and the calendar is not even asked for.
  for (const seconds time : {seconds(0h), seconds(8h), 20h - 1s, seconds(21h)}) {
    EXPECT_FALSE(IsLetIn(kOctober / 4, time)) << time.count();
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_TRUE(IsLetIn(kOctober / 4, 20h));
  EXPECT_TRUE(IsLetIn(kOctober / 4, 21h - 1s));
  EXPECT_THAT(server.Requests(), SizeIs(1)) << "the calendar is kept for the day";
}

TEST_F(MinorsTest, OnlyPlayDaysCount) {
  const std::tuple<const char*, year_month_day, bool> cases[] = {
      {"Monday", kSeptember / 15, false},        {"Tuesday", kSeptember / 16, false},
      {"Wednesday", kSeptember / 17, false},     {"Thursday", kSeptember / 18, false},
      {"Friday", kSeptember / 19, true},         {"Saturday", kSeptember / 20, true},
      {"Sunday", kSeptember / 21, true},         {"make-up Sunday", kSeptember / 28, false},
      {"holiday Wednesday", kOctober / 1, true}, {"make-up Saturday", kOctober / 11, false},
  };
  for (const auto& [what, date, allowed] : cases) EXPECT_EQ(IsLetIn(date, 20h + 30min), allowed) << what;
  // Ten different days, so the calendar kept for one does not serve the next.
  EXPECT_THAT(server.Requests(), SizeIs(std::size(cases)));
}

TEST_F(MinorsTest, AFailedCalendarStopsThePlayerAndIsNotKept) {
  for (const char* fault : {R"({"status": 500, "body": {"error": "down"}})", R"({"status": 300, "body": {}})",
                            R"({"body": "<html>"})", R"({"body": "null"})", R"({"body": {"holiday": 7}})"}) {
    server.Configure(std::string(R"({"faults": {"/": )") + fault + "}}");
    EXPECT_FALSE(IsLetIn(kOctober / 4, 20h)) << fault;
    EXPECT_FALSE(Preferences::HasKey("HolidayAndNotRestDay"));
  }
  server.Configure("{}");
  // A kept calendar that cannot be parsed is fetched again and must not lock the player out.
  Preferences::SetString("HolidayAndNotRestDay", "{damaged");
  EXPECT_TRUE(IsLetIn(kOctober / 4, 20h));
  // From here the kept calendar is all there is. It still serves 4 October, but not the next day,
  // although that is a Sunday.
  server.Stop();
  EXPECT_TRUE(IsLetIn(kOctober / 4, 20h + 5min));
  EXPECT_FALSE(IsLetIn(kOctober / 5, 20h));
}

TEST_F(MinorsTest, ACalendarPaddedToThirtyMegabytesStaysOutOfThePreferences) {
  // The closing brace comes after 30 MiB of padding, so the reply is valid JSON for a holiday and
  // fails on its size alone.
  const std::string calendar = R"({"holiday": ["20251001"], "notrestday": [])";
  TestServer padded({Reply::Padded(calendar, 30 << 20, "}")}, TestServer::Scheme::Https);
  const Json elsewhere{{"IdentityService", {{"calendarHost", padded.Host()}}},
                       {"Network", {{"extraCaFile", TestServer::CertificateFile()}}}};
  BootOwn(server.Settings(elsewhere.dump()));
  AuthData::SaveAuthentication(kMinor.name, kMinor.idNumber);
  // `IsLetIn` would launch again with the usual server's settings, so this goes without a launch.
  const auto letIn = [&] {
    SetClock(kOctober / 1, 20h + 30min);  // a holiday
    int admitted = 0;
    Pop_NonageTip::IfNeedOpen([&] { ++admitted; });
    AwaitCalendar();
    return admitted > 0;
  };
  EXPECT_FALSE(letIn());
  EXPECT_FALSE(Preferences::HasKey("HolidayAndNotRestDay"));
  EXPECT_EQ(TimesLogged("past the 65536 bytes allowed: holiday calendar"), 1);

  // What an earlier version kept is dropped when it is next looked at.
  Pop_NonageTip::instance()->Closed();
  SetClock(kOctober / 1, 20h + 30min);
  const std::string kept = calendar + std::string(30 << 20, ' ') + "}";
  // Stamped with the current trusted time, so the entry counts as today's and its size is the one
  // reason to drop it.
  Preferences::SetString("HolidayAndNotRestDay",
                         Json{{"getTime", Tools::GetServerTime()}, {"msg", kept}}.dump());
  EXPECT_FALSE(letIn());
  EXPECT_FALSE(Preferences::HasKey("HolidayAndNotRestDay"));
  // One request for the first attempt and one after the oversized entry was dropped.
  EXPECT_THAT(padded.requests(), SizeIs(2));
  EXPECT_LT(std::filesystem::file_size(Preferences::File()), 64 << 10);
}

TEST_F(MinorsTest, TheRuleRunsAgainOnResume) {
  ASSERT_TRUE(IsLetIn(kOctober / 4, 20h + 30min));
  PauseAndResume();
  SetClock(kOctober / 4, 21h);
  // Passing 21:00 does not bring up the notice by itself; the next resume does, and a further one
  // adds no second notice.
  Wait(1s);
  EXPECT_EQ(Notices(), 0);
  PauseAndResume();
  PauseAndResume();
  EXPECT_EQ(Notices(), 1);
}

TEST_F(MinorsTest, ALateCalendarDoesNotUndoTheNotice) {
  // At 20:59:59 the hour still counts, so the calendar is asked for. Its answer comes after the
  // notice of 21:00 and must neither let the player in nor open another.
  SetClock(kOctober / 4, 21h - 1s);
  Pop_NonageTip::IfNeedOpen([] { ADD_FAILURE() << "let in"; });
  SetClock(kOctober / 4, 21h);
  Pop_NonageTip::IfNeedOpen(nullptr);
  AwaitCalendar();
  EXPECT_EQ(Notices(), 1);
}

TEST_F(MinorsTest, OnlyAWellFormedAdultsNumberLiftsTheRule) {
  SetClock(kSeptember / 15, 9h);
  // The adult's number, the same with its last character changed to "0", and none. The last two
  // are treated as a minor's.
  for (const std::string& number : {kAdult.idNumber, kAdult.idNumber.substr(0, 17) + "0", std::string()}) {
    AuthData::SaveAuthentication("someone", number);
    bool closed = false;
    Pop_NonageTip::IfNeedOpen([&] { closed = true; });
    // For the adult the callback runs within the call. For the others it waits for the button,
    // which also quits the app, hence the new launch.
    EXPECT_EQ(closed, number == kAdult.idNumber);
    if (closed) continue;
    TapOn("Btn_Know");
    EXPECT_TRUE(closed && app->IsQuitting());
    Launch();
  }
}

TEST_F(MinorsTest, AnAdultsResumeLeavesWhatElseIsOpen) {
  AuthData::SaveAuthentication(kAdult.name, kAdult.idNumber);
  Pop_NonageTip::IfNeedOpen(nullptr);
  // The root has to be active along with all its parents; a pop-up beneath a hidden root would be
  // open but unseen.
  const auto shows = [] {
    const AuthenticationRoot* root = Authentication_Flow::root();
    return root && root->m_root->IsActiveInHierarchy();
  };
  const std::pair<std::string, std::function<void()>> popUps[] = {
      {"ZVLoading", [] { ZVLoading::Show(""); }},
      {"Pop_AgeTip", [] { Pop_AgeTip::Open("12+"); }},
  };
  for (const auto& [name, open] : popUps) {
    open();
    PauseAndResume();
    EXPECT_TRUE(IsOpen(name) && shows()) << name;
    Authentication_Flow::RemoveChild(Authentication_Flow::GetChildByName(name));
    // With the last pop-up gone, the root hides itself.
    EXPECT_FALSE(shows()) << name;
  }
}

TEST_F(IdentityTest, IdNumbersAndAges) {
  const TimeZone zone("CST-8");
  // 17:00 UTC on 3 June is 01:00 on 4 June at UTC+8. Whoever was born on 4 June 2007 is therefore
  // already 18, and whoever was born a day later is still 17.
  host.SetWallClock(sys_days(2025y / 6 / 3) + 17h);  // 4 June has begun there
  const std::pair<const char*, int> wellFormed[] = {
      {"11000019900307001X", 35}, {"11000019900307001x", 35}, {"910000199003070019", 35},
      {"110000200002290016", 25}, {"110000200706040015", 18}, {"110000200706050010", 17},
  };
  for (const auto& [number, age] : wellFormed) EXPECT_EQ(Pop_NonageTip::CalculateAge(number), age) << number;

  // But for the first, those of full length have the right check character.
  for (const char* number : {"110000199003070010", "100000199003070018", "010000199003070016",
                             "110000199002300012", "11000019000229001X", "110000000001010012",
                             "11000019900307001", "11000019900307001X0", "+1000019900307001X", ""}) {
    // Among the dates, 29 February 1900 fails because 1900 was no leap year, while 29 February
    // 2000 is accepted above. Lengths of 17 and 19 and a leading sign fail too.
    EXPECT_FALSE(Pop_Authentication::CheckChinaIDCardNumberFormat(number)) << number;
  }
}

}  // namespace
