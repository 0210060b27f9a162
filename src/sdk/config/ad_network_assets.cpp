/*
 * Spells out, record by record, which members of the advert structs take part in reflection. The
 * macros name the members directly, so a rename in the header has to be made here as well. Every
 * member that the header declares is listed, the numbers, flags and test ids included. Where a
 * record holds others, the part is described before the whole.
 */
#include "sdk/config/ad_network_assets.h"

#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(AdmobAsset) { FIELDS(AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID); }
// TestDeviceID is a list of strings, the one member in these records that is neither a single
// value nor a nested record.
RECORD(FBAdAsset) {
  FIELDS(BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, TestDeviceID, GameName,
         PackageName);
}
RECORD(GDTAdAsset) {
  FIELDS(AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
         RewardVideoCodeID, GameName, PackageName);
}
// IntervalTime and isTest are an int and a bool among the strings.
RECORD(HonorAsset) {
  FIELDS(AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID,
         IntervalTime, isTest, InterteristalCodeID_Test, RewardVideoCodeID_Test);
}
RECORD(HuaWeiAsset) {
  FIELDS(APPID, CPID, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID, isTest,
         IntervalTime, InterteristalCodeID_Test, RewardVideoCodeID_Test);
}
RECORD(M233Asset) { FIELDS(AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID); }
RECORD(M4399Asset) {
  FIELDS(AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
         SplashCodeID, FullScreenVideoCodeID);
}
RECORD(MTGAdAsset) {
  FIELDS(AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
         FullScreenVideoCodeID, SplashCodeID, GameName, PackageName);
}
RECORD(OppoAsset) {
  FIELDS(AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID);
}
RECORD(TanvADAsset) {
  FIELDS(UserId, AdAppId, AppKey, HaveInterteristalAd, HaveRecommendAd, AdmobID, isCheckUmeng, payTitle,
         GameName, PackageName);
}
RECORD(ToBidCfg) { FIELDS(appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name); }
RECORD(ToBidAsset) { FIELDS(android, ios); }
RECORD(TopOnCfg) {
  FIELDS(appId, appKey, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name);
}
RECORD(TopOnAsset) { FIELDS(android, ios); }
RECORD(TTAdAsset) {
  FIELDS(AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
         FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName);
}
RECORD(EngineAdAsset) { FIELDS(AdId); }
RECORD(VivoAsset) {
  FIELDS(UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
         SplashCodeID);
}
RECORD(VungleAdAsset) { FIELDS(AdId, DefaultID, RewardedID); }
RECORD(XiaoMiAsset) {
  FIELDS(AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID);
}

}  // namespace Z_SDK
