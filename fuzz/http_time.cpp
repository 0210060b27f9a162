// The answers of the web time sources, read as each kind of source is read. A time is taken only from ten
// characters, and only as a number of seconds that fits the clock's 32 bits; a plain answer gives it from its
// first ten.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "core/clock/http_time_client.h"
#include "fuzz/fuzz_run.h"

namespace Time = Z_SDK::ServerHttpTimeClient::HttpServerTime;

namespace {

void Refuse(const char* why, std::int64_t time) {
  std::cerr << why << ": " << time << "\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer = fuzz::Text(data, size);
  for (const auto parse : {Time::QQVideo_Parse, Time::Suning_Parse, Time::Taobao_Parse, Time::Zelvik_Parse,
                           Time::Google_Parse, Time::Akamai_Parse}) {
    try {
      const std::int64_t time = parse(answer);
      if (time < 0 || time > std::numeric_limits<std::int32_t>::max())
        Refuse("A time out of range was taken", time);
      const bool plain = parse == Time::Google_Parse || parse == Time::Akamai_Parse;
      const auto digits = [&] { return std::all_of(answer.begin(), answer.begin() + 10, ::isdigit); };
      if (plain && time != 0 && (answer.size() < 10 || !digits()))
        Refuse("A time was taken from other than ten leading digits", time);
    } catch (const std::exception&) {
      // a refused answer is what a source that spoils its replies gets
    }
  }
  return 0;
}
