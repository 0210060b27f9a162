#pragma once

#include "sdk/ads/max/max_sdk_unit.h"

namespace Z_SDK {

class MaxSdkInterstital : public MaxSdkUnit {
 public:
  MaxSdkInterstital() : MaxSdkUnit(MaxSdk::AdKind::Interstitial) {}

  /// With an empty id it stays idle.
  void Init(std::string id);
  void LoadInterstitial();
  bool IsReady() const { return IsLoaded(); }
  double CurEcpm() const { return IsReady() ? m_ecpm : -99; }
  /// In place of a rewarded advert it grants the reward when it closes. Otherwise it only calls `startShow`.
  void ShowAd(AdCallbacks showCallbacks, bool inPlaceOfReward);

 private:
  void OnAdEvent(const MaxSdk::AdEvent& event) override;
  void OnHidden(const MaxSdk::Ad& ad);

  bool isReceivedReward = false;  ///< the latest show was in place of a rewarded advert
};

}  // namespace Z_SDK
