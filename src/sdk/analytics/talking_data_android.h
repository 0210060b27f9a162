#pragma once

#include <string>

#include "engine/bridge/bridge.h"
#include "sdk/analytics/analytics_sinks.h"

namespace Z_SDK {

/// The bridge to the publisher's TalkingData wrapper. It is silent on the channels that forbid that vendor.
/// What the native side throws goes on to the caller.
class TalkingData_Android {
 public:
  static constexpr const char* TALKINGDATA_CLASS = "com.zelvik.talkingdata.TalkingDataAG";

  void Init(const std::string& appId, const std::string& channelId);

  // These do nothing until the wrapper has been made.
  /// An event without parameters is not sent.
  void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters);
  void SetGlobalKV(const std::string& key, const AnalyticsValue& val);
  void RemoveGlobalKV(const std::string& key);

  // Empty where there is no wrapper to ask.
  std::string GetDeviceId() { return AskForId("getDeviceId"); }
  std::string GetOAID() { return AskForId("getOAID"); }

 private:
  NativeObject& Wrapper();
  std::string AskForId(std::string_view method);

  NativeObjectPtr talkingdataClass;
};

}  // namespace Z_SDK
