#pragma once

#include <cstdint>

#include "sdk/ads/max/max_sdk_unit.h"

namespace Z_SDK {

class MaxSdkReward : public MaxSdkUnit {
 public:
  MaxSdkReward() : MaxSdkUnit(MaxSdk::AdKind::Rewarded) {}

  /// With an empty id it stays idle.
  void Init(std::string id);
  void LoadReward();
  /// If the SDK has never answered, asking after more than 20 s starts the load again.
  bool IsReady();
  double CurEcpm() { return IsReady() ? m_ecpm : 0; }
  void ShowAd(AdCallbacks showCallbacks);

 private:
  void OnAdEvent(const MaxSdk::AdEvent& event) override;

  bool isLoadCall = false;    ///< the SDK has sent some event for this unit
  std::int64_t loadTime = 0;  ///< when the last load began, on the trusted clock
};

}  // namespace Z_SDK
