/*
 * Chooses a network for a rewarded advert: a named one, the first ready one of a preference list,
 * or one drawn by the configured weights. These ways meet in RewardVideoShow, which finds a ready
 * network, starts the show and sends the PlayAd event. Unlike for interstitials, no time has to
 * pass between shows.
 */
#include "sdk/ads/selection/ad_reward.h"

#include <algorithm>

#include "core/events/event_center.h"
#include "engine/base/log.h"

namespace Z_SDK::AdReward {

using enum ADTYPE;
using namespace AdSelection;

namespace {

bool HasReward(AdBase& ad) { return ad.IsRewardAdReady(A_Auto); }

IsReadyFor ReadinessIn(const AdMap& networks) {
  return [&networks](ADTYPE adtype) { return IsRewardAdReady(adtype, networks).ready; };
}

}  // namespace

AdReadiness IsRewardAdReady(ADTYPE adtype, const AdMap& m_AdDic) {
  return AskNetworks(m_AdDic, adtype, HasReward);
}

// Gives a network already in hand the same form of answer as the question to the whole map,
// including the comma after the name.
AdReadiness IsRewardAdReady(AdBase* adbase) {
  if (!adbase || !HasReward(*adbase)) return {};
  return {true, NameOf(adbase->adType) + ","};
}

AdBase* GetFirstReadyAd(const AdMap& m_AdDic) { return ReadyNetwork(m_AdDic, A_Auto, HasReward); }

void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdMap& m_AdDic) {
  if (adtype != A_Auto && RewardVideoShow(adtype, m_AdDic)) return;
  AddAdTypeToListAndShow(lookCount, m_AdDic,
                         IsChinese() ? std::vector{A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd}
                                     : std::vector{A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd});
}

void AddAdTypeToListAndShow(const LookCount& lookCount, const AdMap& m_AdDic, std::vector<ADTYPE> typeList) {
  AddAdTypeToList(m_AdDic, typeList);
  // The count is only read here; the weighted choice is what changes it. If A_TTAd was picked
  // twice in a row, the order A_TTAd, A_GDT, A_Admob becomes A_GDT, A_Admob, A_TTAd. The others
  // keep their order, and the repeated network can still serve when none of them is ready.
  if (lookCount.count > 1) {
    std::stable_partition(typeList.begin(), typeList.end(),
                          [&](ADTYPE adtype) { return adtype != lookCount.type; });
  }
  for (const ADTYPE adtype : typeList) {
    if (RewardVideoShow(adtype, m_AdDic)) return;
  }
}

bool RewardVideoShow(ADTYPE adtype, const AdMap& m_AdDic) {
  AdBase* ad = ReadyNetwork(m_AdDic, adtype, HasReward);
  if (!ad) return false;
  ad->ShowRewardAd(adtype);
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void ShowRewardAd(const AdCallbacks& callbacks, AdBase* ad) {
  if (ad) ad->ShowRewardAd(callbacks);
}

void ShowRewardAdConfig(LookCount& lookCount, const AdMap& m_AdDic) {
  const AdRandomCtr::Weights& weights = AdRandomCtr::Current();
  LogInfo(IsChinese() ? "======CN 随机=======" : "======Other 随机=======");
  const WeightedKind kind{IsChinese() ? weights.cn : weights.other, weights.oneAdPlayMaxCount,
                          ReadinessIn(m_AdDic), "观看广告类型", "即将播放广告"};
  // A choice of A_Auto makes this take the first ready network of the map, not the language's
  // preferences.
  RewardVideoShow(ChooseByWeight(kind, lookCount), m_AdDic);
}

ADTYPE GetRewardOkExclude(ADTYPE adtype, const AdMap& m_AdDic) {
  return DrawExcluding(adtype, ReadinessIn(m_AdDic));
}

}  // namespace Z_SDK::AdReward
