/*
 * Keeps one interstitial unit loaded and reports what becomes of its shows. Init subscribes and
 * starts the first load, and from then on OnAdEvent starts each next one, after a failure or a
 * close. ShowAd notes whether the show replaces a rewarded advert, and OnHidden reads that note to
 * decide on the reward.
 */
#include "sdk/ads/max/max_sdk_interstital.h"

#include <fmt/format.h>

#include "core/events/event_center.h"
#include "core/timers/sdk_delay_call_action.h"
#include "engine/base/log.h"
#include "sdk/ads/max/max_sdk_adapter.h"

namespace Z_SDK {

void MaxSdkInterstital::Init(std::string id) {
  adUnitId = std::move(id);
  if (adUnitId.empty()) return LogInfo("Max 插页广告ID为空跳过加载");
  Subscribe();
  LoadInterstitial();
}

void MaxSdkInterstital::LoadInterstitial() {
  if (adUnitId.empty()) return LogInfo("MaxAd 插页广告ID为空 跳过加载");
  Load();
}

void MaxSdkInterstital::ShowAd(AdCallbacks showCallbacks, bool inPlaceOfReward) {
  // Both are stored before the check, so a refused show replaces them too.
  callbacks = std::move(showCallbacks);
  isReceivedReward = inPlaceOfReward;
  if (!IsReady()) return LogInfo("==AppLovin  插页广告还未准备好");
  Show();
}

void MaxSdkInterstital::OnAdEvent(const MaxSdk::AdEvent& event) {
  using enum MaxSdk::AdEvent::Type;
  switch (event.type) {
    case Loaded: LogInfo(fmt::format("==AppLovin 插页广告加载成功:{} Ecpm:{}", adUnitId, m_ecpm)); break;
    case LoadFailed:
      LogInfo(fmt::format("==AppLovin  插页广告加载失败:{}  errorCode:{}", adUnitId, event.error.code));
      // A failed load is tried again after a pause, while a failed display loads anew at once.
      DelayCallAction::DelayStart(kReloadAfterFailure, [this] { LoadInterstitial(); });
      break;
    case DisplayFailed:
      LogInfo(fmt::format("==AppLovin  插页广告展示失败:{}  errorCode:{}", adUnitId, event.error.code));
      LoadInterstitial();
      break;
    case Displayed: LogInfo("==AppLovin 插页广告展示成功"); break;
    case Hidden: OnHidden(event.ad); break;
    case RevenuePaid: MaxSdkAdapter::SendAdRevenue(adUnitId, event.ad, false); break;
    case Clicked:
    // Nothing is paid here, because OnHidden grants the reward.
    case RewardReceived: break;
  }
}

// The reward goes out before the close, so the AdManager queues its callbacks in that order.
void MaxSdkInterstital::OnHidden(const MaxSdk::Ad& ad) {
  if (isReceivedReward) {
    LogInfo("==AppLovin  插页广告发放奖励:" + adUnitId);
    EventCenter::SendEvent(EventCenterName::RewardComplete);
    ReportReward(callbacks.receivedReward, ad);
  }
  LogInfo("==AppLovin 插页广告关闭:" + adUnitId);
  EventCenter::SendEvent(EventCenterName::InterstitialClose);
  EventCenter::SendEvent(EventCenterName::AdClose);
  if (isReceivedReward) ReportReward(callbacks.closeAd, ad);
  DelayCallAction::DelayStart(kReloadAfterShow, [this] { LoadInterstitial(); });
}

}  // namespace Z_SDK
