#pragma once

#include <string_view>

#include "core/json/json_util.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace Zelvik {

/// A record of content/config, with the player's settings laid over it. A missing one gives the defaults; so
/// does one with a value of the wrong kind, after a warning.
template <class T>
T LoadPackagedRecord(std::string_view name) {
  const std::string text = Resources::LoadText(name).value_or("");
  std::optional<T> record = JsonUtil::FromJson<T>(text);
  if (!record && !text.empty()) {
    LogWarning("The settings \"" + std::string(name) + "\" hold a value of the wrong kind and are not used");
  }
  return std::move(record).value_or(T());
}

}  // namespace Zelvik
