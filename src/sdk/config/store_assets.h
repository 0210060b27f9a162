#pragma once

#include <optional>
#include <string>

#include "assets/asset_config.h"

// The records of the stores and platforms on which the game is published.
namespace Z_SDK {

struct PGSIDAsset {
  std::string GooglePlayGameServerID;

  /// Read anew on every call. Nothing when the record is missing or the id is empty.
  static std::optional<std::string> GetPGSID();
};

enum class MiniGameType { Wx, QQ, Byte, Vivo, Oppo };

struct MiniGameCfg {
  std::string AppID, RewardID, InterID, BannerID;
  std::string adsRequestUrl, openIdPostUrl, ReviewUrl;
};

struct MiniGameCfgAsset {
  MiniGameCfg WxMiniCfg, QQMiniCfg, BytenMiniCfg, VivoMiniCfg, OppoMiniCfg;
  MiniGameType type = MiniGameType::Wx;

  /// The part that `type` chooses; null without a record, or for a type that is none of the five.
  static const MiniGameCfg* GetCfg();
  /// Nothing without a record.
  static std::optional<MiniGameType> GetType();
  // A mini game carries its bundles with it.
  static std::string remoteURL() { return {}; }
  static AssetRequestEnum requestType() { return AssetRequestEnum::Builtin; }
};

/// The privacy policy and the terms of each of the publisher's labels.
struct PrivacyUrlAsset {
  std::string privacyUrl1, termsUrl1, privacyUrl2, termsUrl2, privacyUrl3, termsUrl3;
  std::string privacyUrl4, termsUrl4, privacyUrl5, termsUrl5, privacyUrl6, termsUrl6;
};

/// What a build tool signs the app bundle with. It is no record, so that it can never be packaged.
struct GoogleAPPBundle {
  std::string ksPath, ksPass, alias, aliasPass;
};

}  // namespace Z_SDK
