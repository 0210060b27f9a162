/*
 * Holds what the web and SNTP clients share: starting their sources at short intervals, naming
 * worker threads, and logging an answer before it is compared with the others.
 */
#include "core/clock/time_workers.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "core/clock/get_server_time.h"
#include "core/log/log.h"
#include "core/timers/sdk_delay_call_action.h"
#include "engine/base/random.h"

namespace Z_SDK::TimeWorkers {
namespace {

// The list is taken by value because the coroutine outlives Launch and needs it after every pause.
Routine Pace(const Object& /*owner*/, std::vector<std::string> sources, Starter start) {
  for (const std::string& source : sources) {
    start(source);
    co_await Seconds(std::chrono::milliseconds(Random::Range(100, 300)));
  }
}

}  // namespace

void Launch(std::vector<std::string> sources, Starter start) {
  // An unset host in the settings would otherwise get a worker.
  std::erase(sources, "");
  Pace(DelayCallAction::Instance(), std::move(sources), start);
}

// Linux keeps the first 15 bytes of a thread's name and cuts the rest.
void NameThisThread(const std::string& name) { prctl(PR_SET_NAME, name.c_str()); }

void Report(std::string_view kind, const std::string& source, std::int64_t time) {
  Log::i(fmt::format("==={}:[<color=#C71585>{}</color>], NTPTime:[<color=#C71585>{}</color>] ThreadID:{}",
                     kind, source, time, gettid()));
  ServerTimeUtil::AddTime(source, time);
}

}  // namespace Z_SDK::TimeWorkers
