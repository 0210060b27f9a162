/*
 * Shows and hides three kinds of lasting advert with one set of functions. A constant Kind says
 * how a network is asked, shown and hidden for that kind, and the public functions merely pair
 * their kind with the shared ShowByKey, Show and Hide. No state is kept about which network is
 * showing.
 */
#include "sdk/ads/selection/ad_banner.h"

#include "core/tools/random_tools.h"
#include "engine/base/log.h"

namespace Z_SDK::AdBanner {

using enum ADTYPE;
using namespace AdSelection;

namespace {

// The member pointers let the same code drive any network through AdBase. A new kind of lasting
// advert needs one more constant of this type and its public functions.
struct Kind {
  Question isReady;
  void (AdBase::*show)(ADTYPE);
  void (AdBase::*hide)();
  const char* logName;
};

// The lambda captures nothing, so it converts to the plain function pointer that Question is.
constexpr Kind kBanner{[](AdBase& ad) { return ad.IsBannerReady(A_Auto); }, &AdBase::ShowBannerAd,
                       &AdBase::HideBannerAd, " Banner"};
constexpr Kind kCube{[](AdBase& ad) { return ad.IsCubeReady(A_Auto); }, &AdBase::ShowClueAd,
                     &AdBase::HideClueAd, "中间方形 Banner"};
constexpr Kind kFeed{[](AdBase& ad) { return ad.IsExpressFeedReady(A_Auto); }, &AdBase::ShowExpressFeedAd,
                     &AdBase::HideExpressFeedAd, "信息流广告"};

// Looks the key up exactly and asks for readiness again right before the show, so false means that
// nothing was shown and the caller may try another key.
bool ShowByKey(const Kind& kind, const AdMap& networks, ADTYPE key) {
  AdBase* ad = ReadyUnderKey(networks, key, kind.isReady);
  if (!ad) return false;
  LogInfo("======显示 " + NameOf(key) + kind.logName);
  (ad->*kind.show)(A_Auto);
  return true;
}

void Show(const Kind& kind, const AdMap& networks, ADTYPE adtype) {
  // A named network that is not ready does not end the call; the random choice below takes over.
  if (adtype != A_Auto && AskNetworks(networks, adtype, kind.isReady).ready) {
    ShowByKey(kind, networks, adtype);
    return;
  }
  if (!AskNetworks(networks, A_Auto, kind.isReady).ready) return;
  // The order is random, so no language has a preference here.
  std::vector<ADTYPE> keys;
  AddAdTypeToList(networks, keys);
  // The list also holds networks that are not ready, and ShowByKey passes over them. If only the
  // second of three shuffled keys is ready, the first gives false, the second is shown and the
  // third is never asked.
  for (const ADTYPE key : Tools::RandomSortList(keys)) {
    if (ShowByKey(kind, networks, key)) return;
  }
}

void Hide(const Kind& kind, const AdMap& networks) {
  // All networks are told to hide, as nothing records which of them was shown.
  for (const auto& [key, ad] : networks) (*ad.*kind.hide)();
}

}  // namespace

AdReadiness IsBannerReady(const AdMap& m_AdDic, ADTYPE adtype) {
  return AskNetworks(m_AdDic, adtype, kBanner.isReady);
}
bool BannerShow(ADTYPE adtype, const AdMap& m_AdDic) { return ShowByKey(kBanner, m_AdDic, adtype); }
void ShowBannerAd(const AdMap& m_AdDic, ADTYPE adtype) { Show(kBanner, m_AdDic, adtype); }
void HideBannerAd(const AdMap& m_AdDic) { Hide(kBanner, m_AdDic); }

AdReadiness IsCubeBannerReady(const AdMap& m_AdDic, ADTYPE adtype) {
  return AskNetworks(m_AdDic, adtype, kCube.isReady);
}
bool CubeBannerShow(ADTYPE adtype, const AdMap& m_AdDic) { return ShowByKey(kCube, m_AdDic, adtype); }
void ShowCubeBannerAd(const AdMap& m_AdDic, ADTYPE adtype) { Show(kCube, m_AdDic, adtype); }
void HideCubeBannerAd(const AdMap& m_AdDic) { Hide(kCube, m_AdDic); }

AdReadiness IsExpressFeedReady(const AdMap& m_AdDic, ADTYPE adtype) {
  return AskNetworks(m_AdDic, adtype, kFeed.isReady);
}
bool ExpressFeedShow(ADTYPE adtype, const AdMap& m_AdDic) { return ShowByKey(kFeed, m_AdDic, adtype); }
void ShowExpressFeedAd(ADTYPE adtype, const AdMap& m_AdDic) { Show(kFeed, m_AdDic, adtype); }
void HideExpressFeedAd(const AdMap& m_AdDic) { Hide(kFeed, m_AdDic); }

}  // namespace Z_SDK::AdBanner
