#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/analytics_sinks.h"

/// The entry for analytics events: they go to TalkingData, then to every sink. Main thread only.
namespace Z_SDK::AnalyticsGA {

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters);
void OnEvent(const std::string& eventId, const std::string& parameterKey, const std::string& parameterVal);
// These have the one parameter "触发条件". A sink hears them twice: as a map, then in the short form.
void OnEvent(const std::string& eventId);
void OnEvent(const std::string& eventId, const std::string& value);
inline void Event(const std::string& eventId, const std::string& value) { OnEvent(eventId, value); }

// Fixed reports. An empty id or text sends nothing.
void ChapterCompleted(const std::string& chapterID);
// The rest go to TalkingData alone.
/// Only a level above the highest one reported so far.
void SetLevel(int level);
void SkipGame(const std::string& eventID);
void BuyTip(const std::string& eventID);
void OnEventReward(const std::string& parameter);
void OnWatchIntAds();
void OnStartWatchRewardAds(const std::string& parameterKey, const std::string& paramVal);
void OnWatchRewardAds(const std::string& parameterKey, const std::string& paramVal);

}  // namespace Z_SDK::AnalyticsGA
