#pragma once

#include <span>
#include <string_view>

namespace Brisel1 {

/// One way to fail one mission.
struct FailRow {
  int position;  ///< the mission's play position
  int number;    ///< among that mission's fails, from 1; keys that share a number count as one fail
  std::string_view key;
  int ending;
  /// What its key in the "Setting" file has after "Collect", where that is not the fail key.
  std::string_view storedAs;
};

std::span<const FailRow> AllFails();
/// Null for a key that the mission does not have.
const FailRow* FindFail(int position, std::string_view key);

/// Shows the ending, and counts the fail if the player had not met it in this mission.
void RecordFail(const FailRow& fail);

}  // namespace Brisel1
