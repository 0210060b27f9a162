// The object store's answers: an error status with its XML, or a success. An error's code and message come
// only from an XML answer whose element is "Error"; any other answer leaves the code empty and the message
// that of the transport.
#include <cstdlib>
#include <iostream>
#include <pugixml.hpp>
#include <variant>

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
  response.error = "the transport's message";
  const Z_SDK::CosXml::Outcome outcome = Z_SDK::CosXml::Conclude(response);
  const auto* error = std::get_if<Z_SDK::CosServerException>(&outcome);
  if (!error) return 0;
  pugi::xml_document document;
  document.load_buffer(response.body.data(), response.body.size());
  if (!document.child("Error") && (!error->errorCode.empty() || error->message != response.error)) {
    std::cerr << "An answer without the element \"Error\" gave the code \"" << error->errorCode
              << "\" and the message \"" << error->message << "\"\n";
    std::abort();
  }
  return 0;
}
