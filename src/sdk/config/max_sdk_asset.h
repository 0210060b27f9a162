#pragma once

#include <string>

#include "core/platform/platform.h"

namespace Z_SDK {

/// The record of the mediation SDK. A unit whose id is empty is never loaded.
struct MaxSdkAsset {
  std::string sdkKey;  ///< a secret
  std::string adMobAndroidAppId, BannerCodeID_Android;
  std::string InterteristalCodeID_Android, InterteristalCodeID2_Android, RewardVideoCodeID_Android;
  std::string adMobIosAppId, BannerCodeID_IOS;
  std::string InterteristalCodeID_IOS, InterteristalCodeID2_IOS, RewardVideoCodeID_IOS;

  // The units of the platform that the game was built for.
  std::string Banner_UnitID() const;
  std::string Inter_UnitID() const;
  std::string Inter2_UnitID() const;
  std::string Rewarded_UnitID() const;
};

}  // namespace Z_SDK
