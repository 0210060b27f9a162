// The object store's answers: an error status with its XML, or a success.
#include "fuzz/fuzz_run.h"
#include "sdk/cloud/object_store/cos_xml.h"

// The first two bytes give the status, the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fuzz::Run run;
  engine::HttpResponse response;
  response.status = 100 + (data[0] << 8 | data[1]) % 500;
  response.result = response.status < 400 ? engine::HttpResult::Success : engine::HttpResult::ProtocolError;
  response.body = fuzz::Text(data + 2, size - 2);
  Z_SDK::CosXml::Conclude(response);
  return 0;
}
