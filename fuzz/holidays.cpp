// The answer of the holiday calendar: read, kept for the day in the preferences, and read again from there.
// Only a JSON object is a calendar.
#include <cstdlib>
#include <iostream>

#include "core/clock/date_time.h"
#include "engine/json/parse_json.h"
#include "fuzz/fuzz_run.h"
#include "sdk/identity/minors/holiday_calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Calendar = Z_SDK::HolidayAndNotRestDay;
  const fuzz::Run run;
  constexpr std::int64_t kNow = 1'767'225'600;  // 2026-01-01
  const std::string answer = fuzz::Text(data, size);
  const std::optional<Calendar> taken = Calendar::TakeAnswer(kNow, answer);
  if (!taken) return 0;
  if (!Brisel1::ParseJsonOrNull(answer).is_object()) {
    std::cerr << "An answer that is no JSON object was taken as a calendar\n";
    std::abort();
  }
  bool answered = false;
  Calendar::Get(kNow, [&](const std::optional<Calendar>& kept) {
    answered = kept && kept->holiday == taken->holiday && kept->notrestday == taken->notrestday;
  });
  if (!answered) {
    std::cerr << "The calendar kept for the day did not read back as it was taken\n";
    std::abort();
  }
  for (int day = 0; day < 7; ++day)
    taken->IsPlayDay(*Z_SDK::DateTimeExtension::ToDateTime(kNow + day * 86'400, true));
  return 0;
}
