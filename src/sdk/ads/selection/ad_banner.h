#pragma once

#include "sdk/ads/selection/ad_selection.h"

/// The selection for the adverts that stay on the screen. Of each kind: the question; the show by exactly the
/// network of that key, which tells whether it happened; the show by that network or else by a random one
/// that is ready; and the hiding on all networks.
namespace Z_SDK::AdBanner {

AdReadiness IsBannerReady(const AdMap& m_AdDic, ADTYPE adtype);
bool BannerShow(ADTYPE adtype, const AdMap& m_AdDic);
void ShowBannerAd(const AdMap& m_AdDic, ADTYPE adtype);
void HideBannerAd(const AdMap& m_AdDic);

AdReadiness IsCubeBannerReady(const AdMap& m_AdDic, ADTYPE adtype);
bool CubeBannerShow(ADTYPE adtype, const AdMap& m_AdDic);
void ShowCubeBannerAd(const AdMap& m_AdDic, ADTYPE adtype);
void HideCubeBannerAd(const AdMap& m_AdDic);

AdReadiness IsExpressFeedReady(const AdMap& m_AdDic, ADTYPE adtype);
bool ExpressFeedShow(ADTYPE adtype, const AdMap& m_AdDic);
void ShowExpressFeedAd(ADTYPE adtype, const AdMap& m_AdDic);
void HideExpressFeedAd(const AdMap& m_AdDic);

using AdSelection::AddAdTypeToList;

}  // namespace Z_SDK::AdBanner
