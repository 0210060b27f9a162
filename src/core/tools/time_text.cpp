#include "core/tools/time_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace Z_SDK::Tools {

constexpr int kMinute = 60, kHour = 3600;

std::string FormatTime(int time, bool isShow0) {
  const auto field = [&](int number) { return fmt::format("{:0{}}", number, isShow0 ? 2 : 1); };
  std::string text;
  if (time >= kHour) text += field(time / kHour) + ":";
  if (time >= kMinute) text += field(time % kHour / kMinute) + ":";
  return text + field(time % kMinute);
}

std::string FormatTime1(int value, bool isHMSFomart) {
  value = std::max(value, 0);
  const std::string rest = fmt::format("{:02}:{:02}", value % kHour / kMinute, value % kMinute);
  if (value >= kHour) return fmt::format("{}:{}", value / kHour, rest);
  return isHMSFomart ? "00:" + rest : rest;
}

}  // namespace Z_SDK::Tools
