// The version file, which says what the newest version on each channel is.
#include "fuzz/fuzz_run.h"
#include "sdk/remote/check_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  Z_SDK::CheckVersion::GetCurVersionInfo(fuzz::Text(data, size));
  return 0;
}
