// The promotion of the publisher's other games: the service's answer, and the entries of the remote
// configuration.
#include "core/json/json_util.h"
#include "fuzz/fuzz_run.h"
#include "sdk/promotion/self_ad_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run(engine::RuntimePlatform::Linux);  // the package's name comes from the record "Host"
  const std::string answer = fuzz::Text(data, size);
  Z_SDK::SelfADRequest::OfferIn(answer);
  if (const auto entries = Zelvik::JsonUtil::FromJson<Z_SDK::SelfADCfgs>(answer)) entries->GetInfo();
  return 0;
}
