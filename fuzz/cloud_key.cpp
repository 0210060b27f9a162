// The answer of the key service, which hands out the temporary key of a cloud transfer.
#include "fuzz/fuzz_run.h"
#include "sdk/cloud/cos_token.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  Z_SDK::CosArgs args;
  Z_SDK::CosToken::TakeKey(Zelvik::HttpRet("https://keys.invalid/", fuzz::Text(data, size)), args);
  return 0;
}
