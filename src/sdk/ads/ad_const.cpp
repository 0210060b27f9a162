/*
 * Fills the run's AdConfigData record from packaged JSON, for the accessors of AdConst to read.
 * Text that is not valid JSON, or that does not fit the record, is logged rather than thrown.
 */
#include "sdk/ads/ad_const.h"

#include "core/log/log.h"
#include "engine/assets/resources.h"
#include "engine/json/json.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(AdConfigData) {
  FIELDS(NormalAdCD, APP_ID, APPV_KEY, PLATP_KEY);
  FIELDS(EngineAdId_Ios, AdMobAppId_Ios, MobBannderId_Ios, MobRectBannderId_Ios, MobInterstitialId_Ios,
         MobRewardAdId_Ios, VungleId_Ios, VungleAdIds_Ios, TT_AdId_Ios, TT_AppName_Ios, TT_BannerCodeID_Ios,
         TT_CubeCodeID_Ios, TT_InterteristalCodeID_Ios, TT_FullScreenVideoCodeID_Ios,
         TT_RewardVideoCodeID_Ios);
  FIELDS(EngineAdId_Android, AdMobAppId_Android, MobBannderId_Android, MobRectBannderId_Android,
         MobInterstitialId_Android, MobRewardAdId_Android, VungleId_Android, VungleAdIds_Android,
         TT_AdId_Android, TT_AppName_Android, TT_BannerCodeID_Android, TT_CubeCodeID_Android,
         TT_InterteristalCodeID_Android, TT_FullScreenVideoCodeID_Android, TT_RewardVideoCodeID_Android);
}

void AdConst::InitAdConfig() {
  AdConfigData& config = RunLocal<AdConfigData>();
  // Resets first, so that a second load that fails leaves the defaults and not the earlier ids.
  config = {};
  // A missing text becomes an empty object, which passes the check below.
  const std::string text = Resources::LoadText("AdConfig").value_or("{}");
  // The parser's own message would quote the text, which holds keys.
  if (!Json::accept(text)) return Log::e("没有存档！AdConfig is not valid JSON");
  try {
    config = FromJson<AdConfigData>(text);
  } catch (const std::exception& error) {
    Log::e(std::string("没有存档！") + error.what());
  }
}

std::vector<std::string> AdConst::VungleAdIds() {
  std::vector<std::string> ids = m_AdConfig().VungleAdIds_Android;
  // Works on a copy: a single configured id gains an empty second one, and three are cut to the
  // first two.
  ids.resize(2);
  return ids;
}

}  // namespace Z_SDK
