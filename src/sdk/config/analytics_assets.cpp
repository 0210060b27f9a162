/*
 * Looks up the analytics records for the running platform and checks them for ids that the build
 * has no use for. Loaded keeps what was found for the run, and GetConfig hands out pointers into
 * it, so callers neither own nor free them. The checks take the record as an argument and do no
 * lookup themselves, so a null from GetConfig can go straight in.
 */
#include "sdk/config/analytics_assets.h"

#include "core/platform/channel.h"
#include "core/platform/platform.h"
#include "engine/app/app.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "sdk/config/record_lookup.h"

namespace Z_SDK {

RECORD(AnalyzeAsset) {
  FIELDS(BuglyAppID, TalkingDataAppId, UmengAppKey, UmengChannel);
  FIELDS(GDTActionAppID, GDTActionSecretKey, GDTActionChannel, BDActionAppID, BDActionAppName);
}
RECORD(BeaconAsset) { FIELDS(AppKey, ChannelID, Version); }

namespace {

struct Loaded {
  // Tells a search that found nothing from one not yet made; an empty optional alone looks the
  // same in both cases.
  bool lookedForAnalyze = false;
  std::optional<AnalyzeAsset> analyze;
  std::optional<BeaconAsset> beacon;
};

std::vector<std::string> AnalyzePaths() {
  const std::string name = "AnalyzeAsset";
  switch (App::Current().host().device().platform) {
    case RuntimePlatform::Android: return {ChannelRecordPath(name), name};
    case RuntimePlatform::IPhone:
      // For a channel X the order is ZSDK/X/AnalyzeAsset, then the path with the platform folder,
      // then plain AnalyzeAsset; the first readable record wins.
      return {"ZSDK/" + Tools::ChannelName() + "/" + name, ChannelRecordPath(name), name};
    default: return {name};
  }
}

std::string BeaconPath() {
  switch (App::Current().host().device().platform) {
    case RuntimePlatform::Android: return ChannelRecordPath("BeaconAsset");
    case RuntimePlatform::IPhone: return "ZSDK/IOS/BeaconAsset";
    default: return "BeaconAsset";
  }
}

bool PassesUnless(bool hasUselessIds, const std::string& warning) {
  if (hasUselessIds) ShowConfigWarning(warning);
  return !hasUselessIds;
}

}  // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
  Loaded& loaded = RunLocal<Loaded>();
  if (!loaded.lookedForAnalyze) loaded.analyze = FindFirstRecord<AnalyzeAsset>(AnalyzePaths());
  loaded.lookedForAnalyze = true;
  return loaded.analyze ? &*loaded.analyze : nullptr;
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* aconfig) {
  return PassesUnless(!Platform::IsUmeng() && aconfig && !aconfig->UmengAppKey.empty(),
                      "你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* aconfig) {
  // No build flag is asked here: either id alone is enough for a warning, while a filled
  // GDTActionChannel by itself passes.
  return PassesUnless(aconfig && !(aconfig->GDTActionAppID.empty() && aconfig->GDTActionSecretKey.empty()),
                      "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* aconfig) {
  return PassesUnless(aconfig && !(aconfig->BDActionAppID.empty() && aconfig->BDActionAppName.empty()),
                      "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

BeaconAsset* BeaconAsset::GetConfig() {
  std::optional<BeaconAsset>& beacon = RunLocal<Loaded>().beacon;
  // A miss is not remembered, so each call searches again until a record turns up.
  if (!beacon) beacon = FindRecord<BeaconAsset>(BeaconPath());
  return beacon ? &*beacon : nullptr;
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* aconfig) {
  return PassesUnless(!Platform::IsBeacon() && aconfig && !aconfig->AppKey.empty(),
                      "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

}  // namespace Z_SDK
