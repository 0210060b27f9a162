// The answers of the real-name relay: the per-game settings, and the result of a check or a query.
#include "fuzz/fuzz_run.h"
#include "sdk/identity/real_name/authentication.h"
#include "sdk/identity/real_name/authentication_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const std::string answer = fuzz::Text(data, size);
  Zelvik::AuthenticationAsset::ApplySettings(answer);
  Zelvik::Authentication::InitConfig();
  Zelvik::Authentication::GetResult(answer);
  return 0;
}
