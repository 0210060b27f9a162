/*
 * Keeps one rewarded unit loaded and reports its rewards, closes and failures, both as events and
 * to the callbacks of the show. Init subscribes and starts the first load, and OnAdEvent starts
 * the later ones. IsReady takes part as well: it repeats a load that has had no answer for too
 * long.
 */
#include "sdk/ads/max/max_sdk_reward.h"

#include <fmt/format.h>

#include "core/clock/calendar.h"
#include "core/events/event_center.h"
#include "core/timers/delay_call_action.h"
#include "core/timers/sdk_delay_call_action.h"
#include "engine/base/log.h"
#include "sdk/ads/max/max_sdk_adapter.h"

namespace Z_SDK {

void MaxSdkReward::Init(std::string id) {
  adUnitId = std::move(id);
  if (adUnitId.empty()) return LogInfo("AppLovin 激励广告ID为空跳过加载");
  Subscribe();
  LoadReward();
}

void MaxSdkReward::LoadReward() {
  if (adUnitId.empty()) return LogInfo("==AppLovin 激励广告ID为空 跳过加载");
  loadTime = Tools::GetServerTime();
  LogInfo("==AppLovin 激励广告开始加载:" + adUnitId);
  Load();
}

// Until a first event has come, a load may stay unanswered for 20 seconds. Asked after 20, this
// only looks whether the advert is loaded; asked after 21, it loads again, which restarts the
// wait, and answers false.
bool MaxSdkReward::IsReady() {
  constexpr int kPatienceSeconds = 20;
  if (adUnitId.empty()) return false;
  if (isLoadCall || Tools::GetServerTime() - loadTime <= kPatienceSeconds) return IsLoaded();
  LoadReward();
  return false;
}

void MaxSdkReward::ShowAd(AdCallbacks showCallbacks) {
  callbacks = std::move(showCallbacks);
  if (!IsReady()) return LogInfo("==AppLovin  激励广告还未准备好");
  Show();
}

void MaxSdkReward::OnAdEvent(const MaxSdk::AdEvent& event) {
  using enum MaxSdk::AdEvent::Type;
  // Any event proves that the SDK answers, even a failure, for which the timer below takes care of
  // the next load.
  isLoadCall = true;
  switch (event.type) {
    case Loaded:
      LogInfo(fmt::format("==AppLovin 激励广告加载成功:{} Ecpm:{}", adUnitId, m_ecpm));
      LogInfo(fmt::format("MaxAd 激励广告 Ecpm:{}", m_ecpm));
      break;
    case LoadFailed:
      LogInfo(fmt::format("==AppLovin  激励广告加载失败:{}  errorCode:{}", adUnitId, event.error.code));
      EventCenter::SendEvent("AppLovinLoadFailed", loadErrorMessage());
      DelayCallAction::DelayStart(kReloadAfterFailure, [this] { LoadReward(); });
      break;
    case DisplayFailed:
      LogInfo(fmt::format("==AppLovin 激励广告展示失败:{}  errorCode:{}", adUnitId, event.error.code));
      // The AdManager answers this event with false to the reward callback and then runs the close
      // callbacks.
      EventCenter::SendEvent(EventCenterName::RewardFail, false);
      LoadReward();
      break;
    case Displayed: LogInfo("==AppLovin OnRewardedAdDisplayed"); break;
    case Clicked: LogInfo("==AppLovin OnRewardedAdClicked"); break;
    case Hidden:
      LogInfo("==AppLovin 奖励广告关闭");
      EventCenter::SendEvent(EventCenterName::RewardClose);
      ReportReward(callbacks.closeAd, event.ad);
      Zelvik::DelayCallAction::Instance().DelayAction(kReloadAfterShow, [this] { LoadReward(); });
      break;
    // The reward is paid when this event comes, apart from Hidden, so an advert closed without it
    // pays nothing.
    case RewardReceived:
      LogInfo("==AppLovin  激励广告发放奖励:" + adUnitId);
      EventCenter::SendEvent(EventCenterName::RewardComplete);
      ReportReward(callbacks.receivedReward, event.ad);
      break;
    case RevenuePaid: MaxSdkAdapter::SendAdRevenue(adUnitId, event.ad, true); break;
  }
}

}  // namespace Z_SDK
