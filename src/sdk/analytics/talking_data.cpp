#include "sdk/analytics/talking_data.h"

#include <utility>

#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/platform/platform.h"
#include "core/tools/encoding_tools.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "sdk/analytics/talking_data_android.h"
#include "sdk/config/analytics_assets.h"

namespace Z_SDK {
namespace {

struct TalkingDataEvent {
  std::string eventID;
  AnalyticsParameters parameters;
};

struct TalkingData {
  TalkingData_Android td_android;
  bool startRequested = false;
  bool isInit = false;  ///< the native side has confirmed the start
  std::vector<TalkingDataEvent> eventCache;
  std::string deviceId, oaid;
};

TalkingData& State() { return RunLocal<TalkingData>(); }

const DeviceInfo& Device() { return App::Current().host().device(); }

}  // namespace

void TalkingDataGA::Init(const std::string& appId, const std::string& channelId) {
  if (!Platform::IsRuntimeEditor()) State().td_android.Init(appId, channelId);
}

void TalkingDataGA::OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) {
  if (Platform::IsRuntimeEditor()) return;
  if (State().isInit) return State().td_android.OnEvent(eventId, parameters);
  State().eventCache.push_back({eventId, parameters});
}

void TalkingDataGA::onInitSuc() {
  State().isInit = true;
  Log::i("==TalkingData 初始化成功");
  for (const TalkingDataEvent& event : std::exchange(State().eventCache, {})) {
    Guarded([&] { OnEvent(event.eventID, event.parameters); });
  }
  AnalyticsState::Instance().IsTalkingDataAnalyticsInit = true;
  if (const Action complete = INewAnalytics::Shared().OnInitComplete) complete();
}

std::string TalkingDataGA::GetDeviceId() {
  std::string& id = State().deviceId;
  if (id.empty() && !Platform::IsRuntimeEditor()) id = State().td_android.GetDeviceId();
  if (id.empty()) id = Tools::md5(Device().uniqueId);
  return id;
}

std::string TalkingDataGA::GetOAID() {
  std::string& id = State().oaid;
  if (id.empty() && !Platform::IsRuntimeEditor()) id = State().td_android.GetOAID();
  return id;
}

void TalkingDataGA::SetGlobalKV(const std::string& key, const AnalyticsValue& val) {
  State().td_android.SetGlobalKV(key, val);
}

void TalkingDataGA::RemoveGlobalKV(const std::string& key) { State().td_android.RemoveGlobalKV(key); }

void TalkingDataInit::Init() { a(Tools::ChannelName()); }

void TalkingDataInit::a(const std::string& channel) {
  if (std::exchange(State().startRequested, true)) return;
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!config || config->TalkingDataAppId.empty()) {
    return Log::w("渠道 [" + Tools::ChannelName() + "] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载");
  }
  const std::string fullChannel = channel == "ZUD" ? "ZUD_" + Tools::GetZUDChannel() : channel;
  // This is part of the game's start-up, which must go on without the vendor.
  Guarded([&] { TalkingDataGA::Init(config->TalkingDataAppId, fullChannel); });
}

}  // namespace Z_SDK
