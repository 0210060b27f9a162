/*
 * Gives the advert networks' settings their shape as plain aggregates, with no methods and no
 * checks. A string without an initialiser starts empty, and the numbers and flags have explicit
 * defaults, so a default-constructed record holds no indeterminate value. Similar members are
 * spelled differently from one network to the next, such as appId, APPID and AppId, and the
 * reflection lists use exactly these spellings. ToBidAsset and TopOnAsset hold a nested record for
 * each of two platforms; the other structs hold their values directly.
 */
#pragma once

#include <string>
#include <vector>

// The records of the advert networks that a build may register, as `AdBase::GetConfig` finds them. The
// defaults are the networks' public test units.
namespace Z_SDK {

struct AdmobAsset {
  std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
};

struct FBAdAsset {
  std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::vector<std::string> TestDeviceID;
  std::string GameName, PackageName;
};

struct GDTAdAsset {
  std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID;
  std::string RewardVideoCodeID, GameName, PackageName;
};

struct HonorAsset {
  std::string AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
  int IntervalTime = 0;
  bool isTest = false;
  // Starts filled while the live InterteristalCodeID starts empty, so a non-empty test id does not
  // show that a record supplied one. Both sets sit side by side, and the struct itself does not
  // choose between them by isTest.
  std::string InterteristalCodeID_Test = "1698593972729413632";
  std::string RewardVideoCodeID_Test = "1698591677447143424";
};

struct HuaWeiAsset {
  std::string APPID, CPID, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
  bool isTest = false;
  int IntervalTime = 0;
  std::string InterteristalCodeID_Test = "testb4znbuh3n2";
  std::string RewardVideoCodeID_Test = "testx9dtjwj8hp";
};

struct M233Asset {
  std::string AdAppId;
  // These defaults sit in the ordinary id members, as there is no separate _Test set and no
  // isTest: a default-constructed M233Asset has three unit ids but an empty AdAppId.
  std::string InterteristalCodeID = "999000003";
  std::string RewardVideoCodeID = "999000000";
  std::string FullScreenVideoCodeID = "999000001";
};

struct M4399Asset {
  std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2;
  std::string RewardVideoCodeID, SplashCodeID, FullScreenVideoCodeID;
};

struct MTGAdAsset {
  std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::string FullScreenVideoCodeID, SplashCodeID, GameName, PackageName;
};

struct OppoAsset {
  std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::string SplashCodeID;
};

struct TanvADAsset {
  std::string UserId, AdAppId, AppKey;
  bool HaveInterteristalAd = false;
  bool HaveRecommendAd = false;
  std::string AdmobID;
  // Starts true, unlike the other flags here, so a default-constructed record has it on.
  bool isCheckUmeng = true;
  std::string payTitle, GameName, PackageName;
};

struct ToBidCfg {
  std::string appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
};

struct ToBidAsset {
  ToBidCfg android, ios;
};

struct TopOnCfg {
  std::string appId, appKey, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
};

struct TopOnAsset {
  TopOnCfg android, ios;
};

struct TTAdAsset {
  std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::string FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName;
};

struct EngineAdAsset {
  std::string AdId;
};

struct VivoAsset {
  std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2;
  std::string RewardVideoCodeID, SplashCodeID;
};

struct VungleAdAsset {
  std::string AdId, DefaultID, RewardedID;
};

struct XiaoMiAsset {
  std::string AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::string SplashCodeID;
};

}  // namespace Z_SDK
