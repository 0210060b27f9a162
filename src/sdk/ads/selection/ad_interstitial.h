#pragma once

#include "sdk/ads/selection/weighted_choice.h"

/// The selection for interstitials. A network's full-screen video counts as one and goes first. For 6 s of
/// the trusted clock after a show, nothing is ready.
namespace Z_SDK::AdInterstitial {

AdReadiness IsInterAdReady(ADTYPE adtype, const AdMap& m_AdDic);
/// Without regard to the 6 s.
AdBase* GetFirstReadyAd(const AdMap& m_AdDic);

/// By that network if it is ready, else by the first of the language's preferences that is.
void ShowInterstitialAd(ADTYPE adtype, const AdMap& m_AdDic);
/// By the first ready network of the list, or else of the other registered ones.
void AddAdTypeToListAndShow(const AdMap& m_AdDic, std::vector<ADTYPE> typeList);
/// By that network only; false when it is not ready.
bool InterstitialShow(ADTYPE adtype, const AdMap& m_AdDic);
/// Nothing for null.
void ShowInterstitialAd(const AdCallbacks& callbacks, AdBase* ad);

/// By the configured weights.
void ShowInterstitialAdConfig(LookCount& lookCount, const AdMap& m_AdDic);
ADTYPE GetInterstitialOkExclude(ADTYPE adtype, const AdMap& m_AdDic);
using AdSelection::GetAdLoacWeight;

}  // namespace Z_SDK::AdInterstitial
