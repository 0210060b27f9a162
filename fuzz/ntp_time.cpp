// The answers of the SNTP time servers.
#include <stdexcept>

#include "core/clock/ntp_time_client.h"
#include "fuzz/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Z_SDK::ServerNTPTimeClient::TransmitTime({data, size});
  } catch (const std::runtime_error&) {
    // too short an answer is refused
  }
  return 0;
}
