#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/packaged_record.h"

// The service layer's configuration records lie in content/config, with the player's settings over them.
namespace Z_SDK {

/// Nothing for a record that is missing or malformed; a warning names a malformed one.
template <class T>
std::optional<T> FindRecord(const std::string& path) {
  return Zelvik::FindPackagedRecord<T>(path);
}

/// The record at the first of these paths that has one.
template <class T>
std::optional<T> FindFirstRecord(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (std::optional<T> record = FindRecord<T>(path)) return record;
  }
  return std::nullopt;
}

/// Where a record for the running platform and channel lies: "ZSDK/Android/TapTap/" + `name`.
std::string ChannelRecordPath(const std::string& name);

/// The native alert that tells whoever made the build about a mistake in its records.
void ShowConfigWarning(const std::string& message);

}  // namespace Z_SDK
