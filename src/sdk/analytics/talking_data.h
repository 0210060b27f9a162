#pragma once

#include <string>

#include "sdk/analytics/analytics_sinks.h"

/// The analytics service TalkingData. In an editor it does nothing. Main thread only.
namespace Z_SDK::TalkingDataGA {

void Init(const std::string& appId, const std::string& channelId);
/// Waits in a list until the native side has confirmed the start.
void OnEvent(const std::string& eventId, const AnalyticsParameters& parameters);
/// That confirmation: sends the waiting events, in order and once.
void onInitSuc();

/// The vendor's id of this device, or else a digest of the host's. The first answer is kept.
std::string GetDeviceId();
std::string GetOAID();

// Values that go with every event.
void SetGlobalKV(const std::string& key, const AnalyticsValue& val);
void RemoveGlobalKV(const std::string& key);

}  // namespace Z_SDK::TalkingDataGA

/// Starts it with the id of the analytics record. Only the first call of either acts.
namespace Z_SDK::TalkingDataInit {

void Init();
void a(const std::string& channel);

}  // namespace Z_SDK::TalkingDataInit
