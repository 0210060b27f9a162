#pragma once

#include <string>

#include "sdk/analytics/analytics_ga.h"

namespace Z_SDK::CosAnalytics {

/// Reports a failure: `key` is its place and `value` its text. Main thread only.
inline void CosExc(const std::string& key, const std::string& value) {
  AnalyticsGA::OnEvent("cos_exc", key, value);
}

}  // namespace Z_SDK::CosAnalytics
