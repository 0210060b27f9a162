/*
 * Keeps the base from which now is computed. Start-up sets the base from the device's clock,
 * settles the player's offset and, once the network is up, asks the web and SNTP sources. Their
 * workers hand answers to AddTime, which waits until two sources agree and passes the newer answer
 * to SetGetTime. That replaces the base, sets the flag that makes the remaining workers stop, and
 * has the installation day checked on the main thread.
 */
#include "core/clock/get_server_time.h"

#include <fmt/core.h>

#include <atomic>
#include <map>
#include <mutex>

#include "core/clock/calendar.h"
#include "core/clock/http_time_client.h"
#include "core/clock/ntp_time_client.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/threads/loom.h"
#include "core/timers/sdk_delay_call_action.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/storage/preferences.h"

namespace Z_SDK {
namespace {

constexpr int kSecondsPerHour = 3600;
/// Two answers agree when they lie at most this many seconds apart.
constexpr std::int64_t kAgreement = 99;
/// No working source answers with a time as early as this (September 2001).
constexpr std::int64_t kTooEarly = 1'000'000'000;

// The base and the flag are atomic because time workers use them as well as the main thread. The
// mutex lets one acceptance through at a time.
struct Clock {
  std::atomic<std::int64_t> NTPServerTime = 0;
  std::atomic<bool> IsGetServerTime = false;
  int UTC_Offset = 0;
  bool isInit = false;
  std::mutex acceptance;
};

struct Answers {
  std::mutex mutex;
  std::map<std::string, std::int64_t> timeDic;
};

Clock& TheClock() { return RunLocal<Clock>(); }

/// Readers add the seconds since launch to the base, so those that have passed already are taken off.
void SetNow(std::int64_t now) { TheClock().NTPServerTime = now - static_cast<std::int64_t>(Time::RealNow()); }

std::string Described(std::int64_t time) {
  return fmt::format("{}   [{}]", time,
                     DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(Tools::GetDateTime(time, true)));
}

int ResolveUtcOffset(std::int64_t now) {
  // Only a positive stored offset is reused; otherwise it is worked out again from the device's
  // zone.
  if (const int stored = Preferences::GetInt(GetServerTime::kUtcOffsetKey); stored > 0) return stored;
  // The division comes first to drop part hours: 19800 s, or 5:30 h, becomes 5 and then 18000.
  const int offset =
      static_cast<int>(DateTimeExtension::LocalOffset(now).count()) / kSecondsPerHour * kSecondsPerHour;
  Preferences::SetInt(GetServerTime::kUtcOffsetKey, offset);
  return offset;
}

}  // namespace

namespace GetServerTime {

void OnBeforeSceneLoadRuntimeMethod() { DataStandardTime(); }

void DataStandardTime() {
  Clock& clock = TheClock();
  if (clock.isInit) return;
  // SetGetTime queues work through Loom from a worker, so Loom has to be ready before a source is
  // asked.
  Loom::Initialize();
  clock.isInit = true;
  clock.IsGetServerTime = false;
  const std::int64_t now = LocalTime();
  SetNow(now);
  clock.UTC_Offset = ResolveUtcOffset(now);
  // A mini game asks no source here and stays on the base just set.
  if (Tools::IsMiniGame()) return;

  Log::i(fmt::format("===本地时间:{} 时区:{} ({}小时)", Described(now), clock.UTC_Offset,
                     clock.UTC_Offset / kSecondsPerHour));
  StartCoroutineHttpTime();
}

std::int64_t NTPServerTime() { return TheClock().NTPServerTime; }

void SetNTPServerTime(std::int64_t base) { TheClock().NTPServerTime = base; }

bool IsGetServerTime() { return TheClock().IsGetServerTime; }

void SetIsGetServerTime(bool known) { TheClock().IsGetServerTime = known; }

void SetServerTimeOk() { SetIsGetServerTime(true); }

int UTC_Offset() { return TheClock().UTC_Offset; }

void SetUTC_Offset(int seconds) { TheClock().UTC_Offset = seconds; }

bool HaveNetWork() { return App::Current().host().IsNetworkReachable(); }

std::int64_t LocalTime() { return round<std::chrono::seconds>(Time::WallClock().time_since_epoch()).count(); }

void StartCoroutineHttpTime() { IEGetHttpTime(DelayCallAction::Instance()); }

Routine IEGetHttpTime(const Object& /*owner*/) {
  const Until online{HaveNetWork};
  co_await online;
  GetHttpTime();
  GetNtpTime();
}

void GetHttpTime() { ServerHttpTimeClient::GetHttpTimeAsync(); }

void GetNtpTime() { ServerNTPTimeClient::GetTimeAsync(); }

void SetGetTime(std::int64_t serverTime) {
  // A failed source's tiny or zero value is turned away before it can touch the clock.
  if (serverTime <= kTooEarly) return LogError(fmt::format("SetServerTime Erorr:{}", serverTime));
  Clock& clock = TheClock();
  const std::lock_guard lock(clock.acceptance);
  // Checked under the lock, because two workers may both have found the flag unset; the first one
  // in wins.
  if (clock.IsGetServerTime) return;
  Log::i("===服务器时间:" + Described(serverTime));
  // The base goes in before the flag. In the reverse order a reader could see the flag and still
  // use the device's time.
  SetNow(serverTime);
  clock.IsGetServerTime = true;
  // The caller may be a worker, while InstallDay writes preferences and user data, so it is left
  // to the main thread.
  Loom::QueueOnMainThread([] { Tools::InstallDay(); });
}

}  // namespace GetServerTime

void ServerTimeUtil::AddTime(const std::string& timeUrl, std::int64_t l_time) {
  if (GetServerTime::IsGetServerTime()) return;
  Answers& answers = RunLocal<Answers>();
  const std::lock_guard lock(answers.mutex);
  // A source that answers again is ignored, so it cannot confirm itself.
  if (!answers.timeDic.emplace(timeUrl, l_time).second) return;
  // After 1700000000 from one source, 1700000050 from another is accepted, being 50 s away;
  // 1700000200 would wait for a further source. The answers' mutex stays held while SetGetTime
  // takes the clock's, so code that holds the clock's must not call AddTime.
  for (const auto& [source, time] : answers.timeDic) {
    // Of the two, the answer that has just come is the fresher.
    if (source != timeUrl && std::abs(time - l_time) <= kAgreement) return GetServerTime::SetGetTime(l_time);
  }
}

}  // namespace Z_SDK
