#pragma once

#include <string>

// Seconds as the face of a stopwatch.
namespace Z_SDK::Tools {

/// Only the fields that are needed: "05", "01:05", "01:02:05"; or, without `isShow0`, "5", "1:5", "1:2:5".
std::string FormatTime(int time, bool isShow0);
/// "00:05", "01:05", "1:02:05"; `isHMSFomart` puts "00:" in front where there are no hours.
std::string FormatTime1(int value, bool isHMSFomart);

}  // namespace Z_SDK::Tools
