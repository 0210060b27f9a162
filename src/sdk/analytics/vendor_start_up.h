#pragma once

#include <string>

#include "core/collections/dictionary.h"

// The start-ups of the analytics vendors. One that is not configured, or not built in, only warns.
namespace Z_SDK {

namespace AnalyzeInit {

inline constexpr const char* kCrashReporterClass = "com.zelvik.bugly.Bugly";

/// TalkingData, if the player may be reported already; then Umeng, Beacon and the crash reporter.
void Init();

}  // namespace AnalyzeInit

namespace UmengInit {
void Init();
}

namespace BeaconAction {

void Init();
/// Does nothing unless Beacon has started.
void Event(const std::string& actionId, const TextMap& parameters);

}  // namespace BeaconAction

/// ByteDance's conversion tracking. It is not built in, so its reports go nowhere.
namespace BDTrackAdapter {

void Init();

inline void InitBDTrack() {}
inline void registerEvent(const std::string& /*method*/, bool /*isSuccess*/) {}
inline void loginEventByMethod(const std::string& /*method*/, bool /*isSuccess*/) {}
inline void updateLevelEventWithLevel(int /*level*/) {}
inline void questEventWithQuestID(const std::string& /*questID*/) {}
inline void checkoutEvent(const std::string& /*contentID*/, int /*amount*/) {}
inline void EventV3(const std::string& /*eventId*/, const TextMap& /*parameters*/) {}

}  // namespace BDTrackAdapter
}  // namespace Z_SDK
