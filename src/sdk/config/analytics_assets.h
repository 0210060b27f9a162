#pragma once

#include <string>

// The analytics vendors' records. A check raises a warning alert and gives false when the record has ids for
// a vendor that this build cannot start; a missing record passes.
namespace Z_SDK {

struct AnalyzeAsset {
  std::string BuglyAppID, TalkingDataAppId;
  std::string UmengAppKey, UmengChannel;
  std::string GDTActionAppID, GDTActionSecretKey, GDTActionChannel;
  std::string BDActionAppID, BDActionAppName;

  /// The channel's record, or else the general one. The first answer is kept for the run, also a null.
  static const AnalyzeAsset* GetConfig();

  static bool CheckUmeng(const AnalyzeAsset* aconfig);
  static bool CheckGDTAction(const AnalyzeAsset* aconfig);
  static bool CheckBDAction(const AnalyzeAsset* aconfig);
};

struct BeaconAsset {
  std::string AppKey, ChannelID, Version;

  /// On a phone only the record in the platform's folder counts. It is kept once it has been found.
  static BeaconAsset* GetConfig();

  static bool CheckBeacon(const BeaconAsset* aconfig);
};

}  // namespace Z_SDK
