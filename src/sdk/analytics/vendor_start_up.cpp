#include "sdk/analytics/vendor_start_up.h"

#include "core/json/json_util.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/platform/platform.h"
#include "core/tools/device_tools.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/bridge/bridge.h"
#include "sdk/analytics/talking_data.h"
#include "sdk/config/analytics_assets.h"
#include "sdk/identity/authentication_flow.h"

namespace Z_SDK {
namespace {

constexpr const char* kUmengClass = "com.zelvik.umeng.Umeng";
constexpr const char* kBeaconClass = "com.zelvik.beacon.Beacon";

struct Beacon {
  bool m_isInit = false;
};

std::string ChannelTag() { return "渠道 [" + Tools::ChannelName() + "] "; }

void StartCrashReporter() {
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!config) return;
  if (Tools::IsDev()) return Log::w("=== Dev模式不初始化Bugly   BuglyAppID:" + config->BuglyAppID);
  if (config->BuglyAppID.empty()) return;
  Bridge::GetClass(AnalyzeInit::kCrashReporterClass)->Call("init", {config->BuglyAppID});
}

}  // namespace

void AnalyzeInit::Init() {
  if (Authentication_Flow::isAuth() || Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
  // A vendor that fails holds up neither the others nor the game.
  Guarded(UmengInit::Init);
  Guarded(BeaconAction::Init);
  Guarded(StartCrashReporter);
}

void UmengInit::Init() {
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!AnalyzeAsset::CheckUmeng(config) || !config) return;
  if (config->UmengAppKey.empty()) {
    return Log::w("===" + ChannelTag() + "AnalyzeAsset 中未发现 [友盟] 未配置跳过加载");
  }
  if (!Platform::IsUmeng()) return Log::w("===" + ChannelTag() + "未设置 [友盟] 宏定义 跳过加载");
  const NativeObjectPtr umeng = Bridge::GetClass(kUmengClass);
  umeng->Call("init", {config->UmengAppKey, config->UmengChannel});
  umeng->Call("getTestDeviceInfo");
  umeng->Call("setLogEnabled", {Platform::IsDebug()});
  Log::i("===Umeng 初始化:" + config->UmengChannel);
}

void BeaconAction::Init() {
  BeaconAsset* config = BeaconAsset::GetConfig();
  if (!BeaconAsset::CheckBeacon(config) || !config) return;
  config->Version = Tools::GetAppVersion();
  if (config->AppKey.empty()) return Log::w(ChannelTag() + "===未发现 [腾讯灯塔统计] 未配置跳过加载");
  if (!Platform::IsBeacon()) return Log::w(ChannelTag() + "===未设置 [腾讯灯塔统计] 宏定义 跳过加载");
  Bridge::GetClass(kBeaconClass)->Call("init", {JsonUtil::ToJson(*config)});
  RunLocal<Beacon>().m_isInit = true;
}

void BeaconAction::Event(const std::string& actionId, const TextMap& parameters) {
  if (!RunLocal<Beacon>().m_isInit) return;
  Bridge::GetClass(kBeaconClass)->Call("onEvent", {actionId, JsonUtil::ToJson(parameters)});
}

void BDTrackAdapter::Init() { AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig()); }

}  // namespace Z_SDK
