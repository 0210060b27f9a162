/*
 * Fetches a review ticket 3 s after the start and spends it when ShowReview is called. MakeClient
 * has to succeed before anything uses _reviewManager, which it creates once and keeps.
 */
#include "sdk/rating/rate_mgr.h"

#include <utility>

#include "core/platform/channel.h"
#include "core/timers/try_later.h"
#include "core/tools/device_tools.h"
#include "engine/base/log.h"

namespace Z_SDK {

void RateMgr::Start() {
  TryLater(3s, [self = Ref<RateMgr>(this)] {
    if (self->MakeClient()) self->RequestTicket();
  });
}

Routine RateMgr::ShowReview(std::string) {
  if (MakeClient()) {
    // Empty when the early ticket has not arrived, or when a former launch spent it: the exchange
    // below clears the member.
    if (!_playReviewInfo) co_await RequestTicket();
    const NativeObjectPtr launch =
        _reviewManager->Call("launch", {std::exchange(_playReviewInfo, {})}).AsObject();
    co_await Finished(launch);
    LogInfo("===启用评价结果: " + launch->Call("result").AsString());
  }
  Tools::OpenRater();
}

bool RateMgr::MakeClient() {
  if (Tools::Channel() != ChannelID::GooglePlay || !Bridge::HasClass(kReviewClientClass)) return false;
  if (!_reviewManager) _reviewManager = Bridge::New(kReviewClientClass);
  return true;
}

Routine RateMgr::RequestTicket() {
  // Tries again every 3 s until the store grants a ticket, so whoever awaits this may wait without
  // end.
  while (true) {
    const NativeObjectPtr request = _reviewManager->Call("requestTicket").AsObject();
    co_await Finished(request);
    const std::string result = request->Call("result").AsString();
    if (result == kSuccess) {
      _playReviewInfo = request->Call("ticket").AsObject();
      co_return;
    }
    LogInfo("Google RequestReviewFlow : " + result);
    co_await 3s;
  }
}

// Looks once a frame, and holds the operation by value so that it lives as long as the wait.
Routine RateMgr::Finished(NativeObjectPtr operation) {
  while (!operation->Call("isDone").AsBool()) co_await NextFrame();
}

}  // namespace Z_SDK
