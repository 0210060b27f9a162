/*
 * Starts the mediation SDK and shares the advert requests out among its units. Create makes the
 * adapter, and Init reads the settings and starts the SDK, whose answer leads through
 * OnInitCallBack to InitAd, where the units are made and begin to load. Until then the optionals
 * are empty, so readiness is false and shows do nothing. The static helpers turn the SDK's advert
 * data into the AdInfo of the events.
 */
#include "sdk/ads/max/max_sdk_adapter.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/event_center.h"
#include "core/log/log.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "sdk/config/record_lookup.h"

namespace Z_SDK {
namespace {

void LogValue(const char* prefix, const std::string& adUnitId, const AdInfo& info, bool isReward) {
  LogInfo(fmt::format("==AppLovin {}{}广告价值回调:{}  ecpm:{}", prefix, isReward ? "激励" : "插页", adUnitId,
                      info.ecpm));
}

// The unit is not const because asking a rewarded unit may start a new load. The message is
// cleared when the unit is ready and also when there is no unit yet, so false can come with an
// empty text.
template <class Unit>
bool IsReadyOrWhyNot(std::optional<Unit>& unit, std::string& errorMsg) {
  const bool ready = unit && unit->IsReady();
  errorMsg = unit && !ready ? unit->loadErrorMessage() : "";
  return ready;
}

}  // namespace

std::shared_ptr<MaxSdkAdapter> MaxSdkAdapter::Create() {
  auto& Adapter = RunLocal<std::shared_ptr<MaxSdkAdapter>>();
  // The slot is filled before Init runs, so a nested call would find this adapter and not make a
  // second one.
  if (!Adapter) {
    Adapter = std::make_shared<MaxSdkAdapter>();
    Adapter->Init();
  }
  return Adapter;
}

// A revenue of 0.0125 gives 12.5, and a negative one gives 0. GetAdInfo still passes the negative
// revenue on as it is.
double MaxSdkAdapter::EcpmOf(const MaxSdk::Ad& ad) { return std::max(ad.revenue * 1000, 0.0); }

AdInfo MaxSdkAdapter::GetAdInfo(const std::optional<MaxSdk::Ad>& adInfo, bool isReward) {
  const MaxSdk::Ad ad = adInfo.value_or(MaxSdk::Ad());
  return {.ad_platform = "AppLovin",
          .ad_source = ad.networkName,
          .ad_unit_name = ad.adUnitId,
          .ad_format = ad.adFormat,
          .currency = "USD",
          .ecpm = EcpmOf(ad),
          .revenue = ad.revenue,
          .adType = isReward ? "reward" : "interstital"};
}

AdInfo MaxSdkAdapter::SendAdShow(const std::string& adUnitId, const std::optional<MaxSdk::Ad>& adInfo,
                                 bool isReward) {
  AdInfo info = GetAdInfo(adInfo, isReward);
  LogValue("SendAdShow ", adUnitId, info, isReward);
  EventCenter::SendEvent(EventCenterName::AdPlayInfo, info);
  return info;
}

void MaxSdkAdapter::SendAdRevenue(const std::string& adUnitId, const MaxSdk::Ad& adInfo, bool isReward) {
  const AdInfo info = GetAdInfo(adInfo, isReward);
  LogValue("", adUnitId, info, isReward);
  EventCenter::SendEvent(EventCenterName::AdRevenue, info);
}

void MaxSdkAdapter::Init() {
  maxSdkAsset = FindRecord<MaxSdkAsset>("MaxSdkAsset");
  // Without the record or its key the SDK is not started, so no unit is made and nothing becomes
  // ready.
  if (!maxSdkAsset) return Log::e("MaxSdkAsset is NULL  无法加载广告");
  if (maxSdkAsset->sdkKey.empty()) return Log::w("==MaxSdkKey is NULL ");
  MaxSdk& sdk = *MaxSdk::Plugin();
  sdk.SetSdkKey(maxSdkAsset->sdkKey);
  sdk.InitializeSdk([this](MaxSdk::ConsentDialogState consent) { OnInitCallBack(consent); });
  sdk.SetMuted(false);
  Log::i("MaxSdk版本:" + sdk.Version());
}

void MaxSdkAdapter::OnInitCallBack(MaxSdk::ConsentDialogState consent) {
  using enum MaxSdk::ConsentDialogState;
  if (consent == Applies) {
    LogInfo("AppLovin  OnInitCallBack Show user consent dialog");
  } else if (consent == DoesNotApply) {
    LogInfo("AppLovin  OnInitCallBack No need to show consent dialog, proceed with initialization");
  } else {
    LogInfo(
        "AppLovin  OnInitCallBack\n"
        " Consent dialog state is unknown. Proceed with initialization, but check if the consent\n"
        " dialog should be shown on the next application initialization");
  }
  InitAd();
  if (consent == Applies) MaxSdk::Plugin()->SetHasUserConsent(true);
}

void MaxSdkAdapter::InitAd() {
  if (_reward) return;  // a second set of units would report every reward twice
  // The units are built in place and must not move, because their reload timers hold their
  // address.
  _reward.emplace().Init(maxSdkAsset->Rewarded_UnitID());
  _interstital.emplace().Init(maxSdkAsset->Inter_UnitID());
  // Made only when it has an id, since the shows take its presence to mean that there is a second
  // unit.
  if (!maxSdkAsset->Inter2_UnitID().empty()) _interstital2.emplace().Init(maxSdkAsset->Inter2_UnitID());
}

bool MaxSdkAdapter::IsInterstitialAdReady(std::string& errorMsg) {
  return IsReadyOrWhyNot(_interstital, errorMsg);
}

void MaxSdkAdapter::ShowInterstitialAd(const AdCallbacks& callbacks) {
  if (_interstital) _interstital->ShowAd(callbacks, false);
}

void MaxSdkAdapter::ShowFullScreenVideoAd() {
  if (_interstital2) _interstital2->ShowAd({}, false);
}

bool MaxSdkAdapter::IsRewardAdReady(std::string& errorMsg) { return IsReadyOrWhyNot(_reward, errorMsg); }

// The rewarded unit must be ready even if the other one is shown in the end. With 8 against 12, a
// draw of 37 shows the interstitial and a draw of 50 the rewarded advert. An interstitial that is
// not ready counts as -99, so it does not win against a value of 0 or more. The true makes it
// grant the reward.
void MaxSdkAdapter::ShowRewardAd(const AdCallbacks& callbacks) {
  if (!_reward || !_reward->IsReady()) return;
  if (_interstital2 && _reward->CurEcpm() < _interstital2->CurEcpm() && Random::Range(0, 100) < 50) {
    return _interstital2->ShowAd(callbacks, true);
  }
  _reward->ShowAd(callbacks);
}

}  // namespace Z_SDK
