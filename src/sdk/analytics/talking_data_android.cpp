#include "sdk/analytics/talking_data_android.h"

#include "core/log/log.h"
#include "core/platform/channel.h"

namespace Z_SDK {
namespace {

bool IsForbiddenByChannel() {
  return Tools::Channel() == ChannelID::Honor || Tools::Channel() == ChannelID::HuaWei;
}

template <class Native>
NativeValue ToNative(const AnalyticsValue& value, Native fromInt) {
  if (const int* whole = std::get_if<int>(&value)) return fromInt(*whole);
  return std::visit([](const auto& other) { return NativeValue(other); }, value);
}

}  // namespace

NativeObject& TalkingData_Android::Wrapper() {
  if (!talkingdataClass) talkingdataClass = Bridge::New(TALKINGDATA_CLASS);
  return *talkingdataClass;
}

void TalkingData_Android::Init(const std::string& appId, const std::string& channelId) {
  if (IsForbiddenByChannel()) return;
  Wrapper().Call("init", {appId, channelId});
  Log::i("==TalkingDataSDK Init:" + appId + "  Channel" + channelId);
}

void TalkingData_Android::OnEvent(const std::string& eventId, const AnalyticsParameters& parameters) {
  if (!talkingdataClass || parameters.empty()) return;
  const NativeObjectPtr map = Bridge::New("java.util.HashMap", {static_cast<int>(parameters.size())});
  for (const auto& [key, value] : parameters) {
    map->Call("put", {key, ToNative(value, [](int whole) { return std::to_string(whole); })});
  }
  talkingdataClass->Call("onEvent", {eventId, map});
}

void TalkingData_Android::SetGlobalKV(const std::string& key, const AnalyticsValue& val) {
  if (!talkingdataClass) return;
  talkingdataClass->Call("setGlobalKV", {key, ToNative(val, [](double number) { return number; })});
}

void TalkingData_Android::RemoveGlobalKV(const std::string& key) {
  if (talkingdataClass) talkingdataClass->Call("removeGlobalKV", {key});
}

std::string TalkingData_Android::AskForId(std::string_view method) {
  if (IsForbiddenByChannel() || !Bridge::HasClass(TALKINGDATA_CLASS)) return {};
  return Wrapper().Call(method).AsString();
}

}  // namespace Z_SDK
