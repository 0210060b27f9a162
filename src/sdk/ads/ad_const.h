/*
 * Holds one record of advert ids and settings, and gives read access to it through free functions.
 * InitAdConfig fills the record, and each accessor looks it up afresh, so a value fetched before
 * the load has to be fetched again after it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/run_local.h"

namespace Z_SDK {

/// The advert ids in their older form: one record for all networks and both platforms.
struct AdConfigData {
  // Holds when the JSON gives no value: with an empty config NormalAdCd() returns 240.
  int NormalAdCD = 240;
  std::string APP_ID, APPV_KEY, PLATP_KEY;

  // The iOS half mirrors the Android half below name for name; only the suffix differs.
  std::string EngineAdId_Ios, AdMobAppId_Ios, MobBannderId_Ios, MobRectBannderId_Ios;
  std::string MobInterstitialId_Ios, MobRewardAdId_Ios, VungleId_Ios;
  std::vector<std::string> VungleAdIds_Ios{"", ""};
  std::string TT_AdId_Ios, TT_AppName_Ios, TT_BannerCodeID_Ios, TT_CubeCodeID_Ios;
  std::string TT_InterteristalCodeID_Ios, TT_FullScreenVideoCodeID_Ios, TT_RewardVideoCodeID_Ios;

  std::string EngineAdId_Android, AdMobAppId_Android, MobBannderId_Android, MobRectBannderId_Android;
  std::string MobInterstitialId_Android, MobRewardAdId_Android, VungleId_Android;
  // The two entries are only the default; the type does not hold the list to that length, so
  // VungleAdIds() sets it.
  std::vector<std::string> VungleAdIds_Android{"", ""};
  std::string TT_AdId_Android, TT_AppName_Android, TT_BannerCodeID_Android, TT_CubeCodeID_Android;
  std::string TT_InterteristalCodeID_Android, TT_FullScreenVideoCodeID_Android, TT_RewardVideoCodeID_Android;
};

/// Android's ids of that record, on every platform.
namespace AdConst {

// A fixed name, not taken from the record, so InitAdConfig does not change it.
inline constexpr const char* EngineRewardPlaceId = "rewardedVideo";

/// Reads the packaged text "AdConfig". Before that, and when it is missing or faulty, the defaults hold.
void InitAdConfig();
// A reference into the record that InitAdConfig overwrites in place, so a caller that keeps it
// sees new values after a load in the same run.
inline const AdConfigData& m_AdConfig() { return engine::RunLocal<AdConfigData>(); }

inline int NormalAdCd() { return m_AdConfig().NormalAdCD; }
// Returned by value, as are the strings below: a caller's copy keeps its text when the record is
// loaded again.
inline std::string APP_ID() { return m_AdConfig().APP_ID; }
inline std::string APPV_KEY() { return m_AdConfig().APPV_KEY; }
inline std::string PLATP_KEY() { return m_AdConfig().PLATP_KEY; }
// From here on the function names drop the _Android suffix of the field they read.
inline std::string EngineAdId() { return m_AdConfig().EngineAdId_Android; }
inline std::string AdMobAppId() { return m_AdConfig().AdMobAppId_Android; }
inline std::string MobBannderId() { return m_AdConfig().MobBannderId_Android; }
inline std::string MobRectBannderId() { return m_AdConfig().MobRectBannderId_Android; }
inline std::string MobInterstitialId() { return m_AdConfig().MobInterstitialId_Android; }
inline std::string MobRewardAdId() { return m_AdConfig().MobRewardAdId_Android; }
inline std::string VungleId() { return m_AdConfig().VungleId_Android; }
/// Always two.
std::vector<std::string> VungleAdIds();
inline std::string TT_AdId() { return m_AdConfig().TT_AdId_Android; }
inline std::string TT_AppName() { return m_AdConfig().TT_AppName_Android; }
inline std::string TT_BannerCodeID() { return m_AdConfig().TT_BannerCodeID_Android; }
inline std::string TT_CubeCodeID() { return m_AdConfig().TT_CubeCodeID_Android; }
inline std::string TT_InterteristalCodeID() { return m_AdConfig().TT_InterteristalCodeID_Android; }
inline std::string TT_FullScreenVideoCodeID() { return m_AdConfig().TT_FullScreenVideoCodeID_Android; }
inline std::string TT_RewardVideoCodeID() { return m_AdConfig().TT_RewardVideoCodeID_Android; }

}  // namespace AdConst
}  // namespace Z_SDK
