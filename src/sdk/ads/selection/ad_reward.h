#pragma once

#include "sdk/ads/selection/weighted_choice.h"

/// The selection for rewarded adverts.
namespace Z_SDK::AdReward {

AdReadiness IsRewardAdReady(ADTYPE adtype, const AdMap& m_AdDic);
AdReadiness IsRewardAdReady(AdBase* adbase);
AdBase* GetFirstReadyAd(const AdMap& m_AdDic);

/// By that network if it is ready, else by the first of the language's preferences that is.
void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdMap& m_AdDic);
/// By the first ready network of the list, or else of the other registered ones. One that was picked twice in
/// a row comes last.
void AddAdTypeToListAndShow(const LookCount& lookCount, const AdMap& m_AdDic, std::vector<ADTYPE> typeList);
/// By that network only; false when it is not ready.
bool RewardVideoShow(ADTYPE adtype, const AdMap& m_AdDic);
/// Nothing for null.
void ShowRewardAd(const AdCallbacks& callbacks, AdBase* ad);

/// By the configured weights.
void ShowRewardAdConfig(LookCount& lookCount, const AdMap& m_AdDic);
ADTYPE GetRewardOkExclude(ADTYPE adtype, const AdMap& m_AdDic);
using AdSelection::GetAdLoacWeight;

}  // namespace Z_SDK::AdReward
