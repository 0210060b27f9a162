// The answers of the web time sources, read as each kind of source is read.
#include <stdexcept>

#include "core/clock/http_time_client.h"
#include "fuzz/fuzz_run.h"

namespace Time = Z_SDK::ServerHttpTimeClient::HttpServerTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer = fuzz::Text(data, size);
  for (const auto parse : {Time::QQVideo_Parse, Time::Suning_Parse, Time::Taobao_Parse, Time::Zelvik_Parse,
                           Time::Google_Parse, Time::Akamai_Parse}) {
    try {
      parse(answer);
    } catch (const std::exception&) {
      // a refused answer is what a source that spoils its replies gets
    }
  }
  return 0;
}
