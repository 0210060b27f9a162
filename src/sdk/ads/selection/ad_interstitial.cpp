/*
 * Chooses a network for an interstitial and keeps shows apart in time. The public ways to show by
 * network type all end in InterstitialShow, which checks the spacing, starts it anew and announces
 * the show with an event. The weighted way first draws a type among the ready networks and then
 * joins the same path.
 */
#include "sdk/ads/selection/ad_interstitial.h"

#include "core/clock/calendar.h"
#include "core/events/event_center.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Z_SDK::AdInterstitial {

using enum ADTYPE;
using namespace AdSelection;

namespace {

constexpr int kSpacingSeconds = 6;

struct Spacing {
  std::int64_t lastPlayTime = 0;
};

// After a show at second 100, second 105 is too soon because 5 have passed, and 106 is allowed. If
// the clock falls back to 90, the difference is -10 and a show is allowed as well.
bool IsTooSoon() {
  // When the trusted time arrives, the clock may jump back to before the last show. That must not block.
  const std::int64_t passed = Tools::GetNowTimeStamp() - RunLocal<Spacing>().lastPlayTime;
  return passed >= 0 && passed < kSpacingSeconds;
}

bool HasInterstitial(AdBase& ad) { return ad.IsFullScreenVideoAdReady() || ad.IsInterAdReady(A_Auto); }

// The result refers to the map and does not copy it, so it must not outlive the map.
IsReadyFor ReadinessIn(const AdMap& networks) {
  return [&networks](ADTYPE adtype) { return IsInterAdReady(adtype, networks).ready; };
}

}  // namespace

AdReadiness IsInterAdReady(ADTYPE adtype, const AdMap& m_AdDic) {
  return IsTooSoon() ? AdReadiness() : AskNetworks(m_AdDic, adtype, HasInterstitial);
}

AdBase* GetFirstReadyAd(const AdMap& m_AdDic) { return ReadyNetwork(m_AdDic, A_Auto, HasInterstitial); }

void ShowInterstitialAd(ADTYPE adtype, const AdMap& m_AdDic) {
  // During the spacing this fails, and so does each attempt from the list below, so the call ends
  // without a show.
  if (adtype != A_Auto && InterstitialShow(adtype, m_AdDic)) return;
  AddAdTypeToListAndShow(m_AdDic, IsChinese() ? std::vector{A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd}
                                              : std::vector{A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd});
}

void AddAdTypeToListAndShow(const AdMap& m_AdDic, std::vector<ADTYPE> typeList) {
  AddAdTypeToList(m_AdDic, typeList);
  for (const ADTYPE adtype : typeList) {
    if (InterstitialShow(adtype, m_AdDic)) return;
  }
}

bool InterstitialShow(ADTYPE adtype, const AdMap& m_AdDic) {
  AdBase* ad = IsTooSoon() ? nullptr : ReadyNetwork(m_AdDic, adtype, HasInterstitial);
  if (!ad) return false;
  // Noted before the advert starts, so whatever asks again during the show call already finds the
  // spacing running.
  RunLocal<Spacing>().lastPlayTime = Tools::GetNowTimeStamp();
  if (ad->IsFullScreenVideoAdReady()) {
    ad->ShowFullScreenVideoAd();
  } else {
    ad->ShowInterstitialAd(adtype);
  }
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void ShowInterstitialAd(const AdCallbacks& callbacks, AdBase* ad) {
  if (ad) ad->ShowInterstitialAd(callbacks);
}

void ShowInterstitialAdConfig(LookCount& lookCount, const AdMap& m_AdDic) {
  const AdRandomCtr::Weights& weights = AdRandomCtr::Current();
  LogInfo(IsChinese() ? "======插页 CN 随机=======" : "======插页 Other 随机=======");
  const WeightedKind kind{IsChinese() ? weights.cnInterstitialAd : weights.otherInterstitialAd,
                          weights.oneAdPlayMaxCountInterstitialAd, ReadinessIn(m_AdDic), "插页广告类型",
                          "即将播放插页广告"};
  // When no candidate was ready, the choice is A_Auto, and this call goes on to the language's
  // fixed preferences.
  ShowInterstitialAd(ChooseByWeight(kind, lookCount), m_AdDic);
}

ADTYPE GetInterstitialOkExclude(ADTYPE adtype, const AdMap& m_AdDic) {
  return DrawExcluding(adtype, ReadinessIn(m_AdDic));
}

}  // namespace Z_SDK::AdInterstitial
