/*
 * Reads the store records and picks the mini game part that applies. GetCfg and GetType share one
 * copy kept for the run, while GetPGSID keeps nothing.
 */
#include "sdk/config/store_assets.h"

#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "sdk/config/record_lookup.h"

namespace Z_SDK {

RECORD(PGSIDAsset) { FIELDS(GooglePlayGameServerID); }
ENUM(MiniGameType, Wx, QQ, Byte, Vivo, Oppo);
RECORD(MiniGameCfg) { FIELDS(AppID, RewardID, InterID, BannerID, adsRequestUrl, openIdPostUrl, ReviewUrl); }
RECORD(MiniGameCfgAsset) { FIELDS(WxMiniCfg, QQMiniCfg, BytenMiniCfg, VivoMiniCfg, OppoMiniCfg, type); }
RECORD(PrivacyUrlAsset) {
  FIELDS(privacyUrl1, termsUrl1, privacyUrl2, termsUrl2, privacyUrl3, termsUrl3);
  FIELDS(privacyUrl4, termsUrl4, privacyUrl5, termsUrl5, privacyUrl6, termsUrl6);
}

namespace {

const std::optional<MiniGameCfgAsset>& MiniGameRecord() {
  auto& cfg = RunLocal<std::optional<MiniGameCfgAsset>>();
  // Only a found record ends the search; after that the optional is not assigned again, so
  // pointers from GetCfg stay valid for the run.
  if (!cfg) cfg = FindRecord<MiniGameCfgAsset>("MiniGameCfgAsset");
  return cfg;
}

}  // namespace

std::optional<std::string> PGSIDAsset::GetPGSID() {
  const auto record = FindRecord<PGSIDAsset>("PGSIDAsset");
  if (!record || record->GooglePlayGameServerID.empty()) return std::nullopt;
  return record->GooglePlayGameServerID;
}

const MiniGameCfg* MiniGameCfgAsset::GetCfg() {
  const auto& cfg = MiniGameRecord();
  if (!cfg) return nullptr;
  // The result points into the kept record, with no copy made. There is no default case, so a
  // value outside the enum, such as 7, leaves the switch and reaches the null below.
  switch (cfg->type) {
    case MiniGameType::Wx: return &cfg->WxMiniCfg;
    case MiniGameType::QQ: return &cfg->QQMiniCfg;
    case MiniGameType::Byte: return &cfg->BytenMiniCfg;
    case MiniGameType::Vivo: return &cfg->VivoMiniCfg;
    case MiniGameType::Oppo: return &cfg->OppoMiniCfg;
  }
  return nullptr;
}

std::optional<MiniGameType> MiniGameCfgAsset::GetType() {
  const auto& cfg = MiniGameRecord();
  return cfg ? std::optional(cfg->type) : std::nullopt;
}

}  // namespace Z_SDK
