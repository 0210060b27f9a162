/*
 * Registers a sink that turns the parameters of each analytics event into text lines, and gives
 * the test a read-only view that keeps growing. Events sent through the overloads without a
 * parameter map leave no line.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_ga.h"

/// The analytics events of this run from now on, a line for each parameter: "event key=value".
inline std::shared_ptr<const std::vector<std::string>> RecordAnalytics() {
  struct Sink : Z_SDK::IAnalytics {
    void Init() override {}
    void OnEvent(const std::string&) override {}
    void OnEvent(const std::string&, const std::string&) override {}
    void OnEvent(const std::string& id, const Z_SDK::AnalyticsParameters& parameters) override {
      const auto print = [](const auto& value) { return fmt::to_string(value); };
      for (const auto& [key, value] : parameters)
        lines.push_back(id + " " + key + "=" + std::visit(print, value));
    }
    std::vector<std::string> lines;
  };
  const auto sink = std::make_shared<Sink>();
  Z_SDK::AnalyticsGA::RegisterAnalytics(sink);
  // This pointer shares ownership of the sink but points at its lines, so the list stays valid for
  // as long as the test holds it.
  return {sink, &sink->lines};
}
