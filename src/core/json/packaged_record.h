#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/json/json_util.h"
#include "engine/assets/resources.h"

namespace Zelvik {

/// A record of content/config, with the player's settings laid over it, read as `JsonUtil` reads. Nothing for
/// a missing one; nothing either for one with a value of the wrong kind, which a warning names once a run.
template <class T>
std::optional<T> FindPackagedRecord(std::string_view name) {
  std::optional<T> record;
  Resources::ReadRecord(name, [&](const Json& tree) {
    T read{};
    JsonUtil::detail::Read(tree, read);
    record = std::move(read);
  });
  return record;
}

/// The same, with the defaults in place of nothing.
template <class T>
T LoadPackagedRecord(std::string_view name) {
  return FindPackagedRecord<T>(name).value_or(T());
}

/// The same, except that a record of the wrong kind gives way to the record as packaged: for those whose
/// defaults would cost the player something. A record that the settings make missing stays missing.
template <class T>
T LoadPackagedRecordOrShipped(std::string_view name) {
  if (std::optional<T> record = FindPackagedRecord<T>(name)) return std::move(*record);
  if (Resources::LoadText(name).value_or("").empty()) return T();
  return JsonUtil::FromJson<T>(Resources::LoadPackagedText(name).value_or("")).value_or(T());
}

}  // namespace Zelvik
