// The team chats' answers to a posted report. Only an answer that says so, an object whose status member is
// the integer 0, is taken for a delivery; anything else sends the report on by the next route.
#include <cstdlib>
#include <iostream>

#include "engine/json/json.h"
#include "fuzz/fuzz_run.h"
#include "sdk/feedback/chat_delivery.h"

namespace {

/// What the JSON library itself makes of the answer, without the game's bounds.
bool SaysDelivered(const std::string& reply, const char* statusMember) {
  const engine::Json answer = engine::Json::parse(reply, nullptr, false);
  if (!answer.is_object()) return false;
  const auto status = answer.find(statusMember);
  return status != answer.end() && status->is_number_integer() && *status == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply = fuzz::Text(data, size);
  for (const char* statusMember : {"errcode", "StatusCode"}) {
    if (Z_SDK::IsAccepted(reply, statusMember) && !SaysDelivered(reply, statusMember)) {
      std::cerr << "An answer that does not say so is taken for a delivery by " << statusMember << "\n";
      std::abort();
    }
  }
  return 0;
}
