/*
 * Lists the mediation record's fields for reflection and chooses between its two sets of unit ids.
 * Each getter asks Platform::IsAndroid() and takes the IOS member in every other case. An empty id
 * is returned as it is, with no fallback to the other platform's.
 */
#include "sdk/config/max_sdk_asset.h"

#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(MaxSdkAsset) {
  FIELDS(sdkKey, adMobAndroidAppId, BannerCodeID_Android);
  FIELDS(InterteristalCodeID_Android, InterteristalCodeID2_Android, RewardVideoCodeID_Android);
  FIELDS(adMobIosAppId, BannerCodeID_IOS);
  FIELDS(InterteristalCodeID_IOS, InterteristalCodeID2_IOS, RewardVideoCodeID_IOS);
}

std::string MaxSdkAsset::Banner_UnitID() const {
  return Platform::IsAndroid() ? BannerCodeID_Android : BannerCodeID_IOS;
}

std::string MaxSdkAsset::Inter_UnitID() const {
  return Platform::IsAndroid() ? InterteristalCodeID_Android : InterteristalCodeID_IOS;
}

std::string MaxSdkAsset::Inter2_UnitID() const {
  return Platform::IsAndroid() ? InterteristalCodeID2_Android : InterteristalCodeID2_IOS;
}

std::string MaxSdkAsset::Rewarded_UnitID() const {
  return Platform::IsAndroid() ? RewardVideoCodeID_Android : RewardVideoCodeID_IOS;
}

}  // namespace Z_SDK
