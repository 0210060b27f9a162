#include "sdk/identity/minors/holiday_calendar.h"

#include <algorithm>

#include "core/clock/calendar.h"
#include "core/singleton/persistent_component.h"
#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "sdk/identity/identity_service.h"

namespace Z_SDK {

struct LocalHolidayAndNotRestDay {
  std::int64_t getTime = 0;
  std::string msg;  ///< the reply as it came
};

RECORD(HolidayAndNotRestDay) { FIELDS(holiday, notrestday); }
RECORD(LocalHolidayAndNotRestDay) { FIELDS(getTime, msg); }

namespace {

constexpr const char* kCacheKey = "HolidayAndNotRestDay";
/// The game goes on while the answer is awaited, so a silent server must not be waited for without end.
constexpr Seconds kTimeOut = 10s;
/// Years of days, some 12 bytes each. The answer is kept in the preferences, which every start reads whole.
constexpr std::int64_t kMaxAnswerBytes = 64 << 10;

/// Nothing unless the text is a JSON object that fits.
template <class T>
std::optional<T> Read(const std::string& text) {
  try {
    return Trim(text).starts_with('{') ? std::optional(FromJson<T>(text)) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<HolidayAndNotRestDay> CachedOnTheDayOf(std::int64_t now) {
  auto cache = Read<LocalHolidayAndNotRestDay>(Preferences::GetString(kCacheKey));
  // What an earlier version let in would slow every write of the preferences until the next fetch.
  if (cache && std::ssize(cache->msg) > kMaxAnswerBytes) {
    Preferences::DeleteKey(kCacheKey);
    cache.reset();
  }
  const auto day = [](std::int64_t time) { return Tools::GetDateTime(time, true).Date(); };
  return cache && day(cache->getTime) == day(now) ? Read<HolidayAndNotRestDay>(cache->msg) : std::nullopt;
}

}  // namespace

void HolidayAndNotRestDay::Get(std::int64_t now, Callback onCalendar) {
  if (const auto cached = CachedOnTheDayOf(now)) return onCalendar(cached);
  const std::string url = "https://" + IdentityService::Load().calendarHost + "/api/getHolidayDate.php";
  CreatePersistent<WWWRequest>("RequestRestTime").IRequest(url, [now, onCalendar](const std::string& text) {
    onCalendar(TakeAnswer(now, text));
  });
}

std::optional<HolidayAndNotRestDay> HolidayAndNotRestDay::TakeAnswer(std::int64_t now,
                                                                     const std::string& answer) {
  const auto calendar = Read<HolidayAndNotRestDay>(answer);
  if (calendar) Preferences::SetString(kCacheKey, ToJson(LocalHolidayAndNotRestDay{now, answer}));
  return calendar;
}

bool HolidayAndNotRestDay::IsPlayDay(const DateTime& dt) const {
  const std::string target = dt.ToString("yyyyMMdd");
  if (std::ranges::count(holiday, target) > 0) return true;
  const bool fridayToSunday = dt.DayOfWeek().iso_encoding() >= std::chrono::Friday.iso_encoding();
  return fridayToSunday && std::ranges::count(notrestday, target) == 0;
}

Routine WWWRequest::IRequest(std::string url, std::function<void(const std::string&)> onReadResult) {
  if (url.empty()) co_return;
  WebRequest request(
      {.url = url, .timeOut = kTimeOut, .maxAnswerBytes = kMaxAnswerBytes, .service = "holiday calendar"});
  const Until answered{[&] { return request.IsDone(); }};
  co_await answered;

  const HttpResponse& response = request.response();
  Guarded([&] { onReadResult(response.ok() && response.status / 100 == 2 ? response.body : ""); });
  if (!response.ok()) LogWarning("Version update request warning : www " + response.error);
  node().Destroy();
}

}  // namespace Z_SDK
