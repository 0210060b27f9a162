/*
 * Keeps the registered networks in m_AdDic and answers advert requests for all of them. Requests
 * by ADTYPE go to the AdBanner, AdInterstitial and AdReward helpers along with the whole registry;
 * shows with callbacks go to the network that GetFirstReadyAd gives. Life-cycle calls such as
 * Update reach every network in turn. A network has to be registered before Init to get the
 * RegisterInit call made there.
 */
#include "sdk/ads/ad_ctr.h"

#include <algorithm>

#include "core/log/log.h"
#include "engine/base/log.h"
#include "sdk/ads/selection/ad_banner.h"
#include "sdk/ads/selection/ad_interstitial.h"
#include "sdk/ads/selection/ad_reward.h"
#include "sdk/analytics/vendor_start_up.h"

namespace Z_SDK {
namespace {

// Stays silent when no network is named, and passes on the verdict either way.
bool Logged(const char* prefix, const AdReadiness& readiness) {
  if (!readiness.names.empty()) Log::i(prefix + readiness.names);
  return readiness.ready;
}

}  // namespace

void AdCtr::Init() {
  lookCount = lookInterstitialCount = {};
  M4399Ads::Create(ADTYPE::A_M4399, m_AdDic);
  BDTrackAdapter::Init();
  // Comes last, so that RegisterInit runs with the counters reset and BDTrackAdapter's Init
  // already called.
  TellAll(&AdBase::RegisterInit);
}

void AdCtr::RegisterAd(std::shared_ptr<AdBase> ad) {
  if (!ad) return;
  // The key is the network's own adType, so that must be set beforehand; on a clash the first one
  // registered stays.
  if (!m_AdDic.TryAdd(ad->adType, ad)) return Log::w("===已经创建过了:" + NameOf(ad->adType));
  LogInfo("===RegisterAd:" + NameOf(ad->adType));
}

void AdCtr::TellAll(void (AdBase::*operation)()) {
  // The call is virtual, so a subclass's override runs.
  for (const auto& [key, ad] : m_AdDic) (*ad.*operation)();
}

void AdCtr::Update() { TellAll(&AdBase::Update); }
void AdCtr::LoginAccount() { TellAll(&AdBase::LoginAccount); }
void AdCtr::OnExitGame() { TellAll(&AdBase::OnExitGame); }

bool AdCtr::IsBannerReady(ADTYPE adtype) {
  return Logged("===准备好了的Banner广告===:", AdBanner::IsBannerReady(m_AdDic, adtype));
}
void AdCtr::ShowBannerAd(ADTYPE adtype) {
  // Asks first, which also logs the ready names; the cube and feed shows below go straight to
  // AdBanner.
  if (IsBannerReady(adtype)) AdBanner::ShowBannerAd(m_AdDic, adtype);
}
void AdCtr::HideBannerAd() { AdBanner::HideBannerAd(m_AdDic); }

bool AdCtr::IsCubeReady(ADTYPE adtype) {
  return Logged("===准备好了的 中间方形 Banner广告===:", AdBanner::IsCubeBannerReady(m_AdDic, adtype));
}
void AdCtr::ShowClueAd(ADTYPE adtype) { AdBanner::ShowCubeBannerAd(m_AdDic, adtype); }
void AdCtr::HideClueAd() { AdBanner::HideCubeBannerAd(m_AdDic); }

bool AdCtr::IsExpressFeedReady(ADTYPE adtype) {
  return Logged("===准备好了的 信息流广告===:", AdBanner::IsExpressFeedReady(m_AdDic, adtype));
}
void AdCtr::ShowExpressFeedAd(ADTYPE adtype) { AdBanner::ShowExpressFeedAd(adtype, m_AdDic); }
void AdCtr::HideExpressFeedAd() { AdBanner::HideExpressFeedAd(m_AdDic); }

bool AdCtr::IsInterAdReady(ADTYPE adtype) {
  return Logged("===准备好了的插页广告===:", AdInterstitial::IsInterAdReady(adtype, m_AdDic));
}
void AdCtr::ShowInterstitialAd(ADTYPE adtype) {
  // A_Config takes the route that carries lookInterstitialCount along; other types go without it.
  if (adtype == ADTYPE::A_Config) return ShowInterstitialAdConfig();
  AdInterstitial::ShowInterstitialAd(adtype, m_AdDic);
}
void AdCtr::ShowInterstitialAdConfig() {
  AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic);
}

bool AdCtr::IsRewardAdReady(ADTYPE adtype) {
  return Logged("===准备好了的激励广告===:", AdReward::IsRewardAdReady(adtype, m_AdDic));
}
// The same answer as IsRewardAdReady, without the log line.
bool AdCtr::IsRewardAdOk2(ADTYPE adtype) { return AdReward::IsRewardAdReady(adtype, m_AdDic).ready; }
void AdCtr::ShowRewardAd(ADTYPE adtype) { AdReward::ShowRewardAd(lookCount, adtype, m_AdDic); }
AdBase* AdCtr::GetFirstReadyAd() { return AdReward::GetFirstReadyAd(m_AdDic); }

bool AdCtr::IsAnyReady(bool (AdBase::*isReady)(std::string&), std::string& errorMsg) {
  errorMsg.clear();
  // Stops at the first ready network: if the second of three is ready, the third is not asked.
  // Each query clears errorMsg, so what remains comes from the last network asked.
  return std::ranges::any_of(m_AdDic, [&](const auto& entry) { return (*entry.second.*isReady)(errorMsg); });
}

bool AdCtr::IsInterAdReady(std::string& errorMsg) { return IsAnyReady(&AdBase::IsInterAdReady, errorMsg); }
bool AdCtr::IsRewardAdReady(std::string& errorMsg) { return IsAnyReady(&AdBase::IsRewardAdReady, errorMsg); }
void AdCtr::ShowInterstitialAd(const AdCallbacks& callbacks) {
  AdInterstitial::ShowInterstitialAd(callbacks, GetFirstReadyAd());
}
void AdCtr::ShowRewardAd(const AdCallbacks& callbacks) {
  AdReward::ShowRewardAd(callbacks, GetFirstReadyAd());
}

}  // namespace Z_SDK
