#pragma once

#include <string_view>

#include "core/json/json_util.h"
#include "engine/assets/resources.h"

namespace Zelvik {

/// A record of content/config, with the player's settings laid over it. A missing or unreadable one gives the
/// defaults.
template <class T>
T LoadPackagedRecord(std::string_view name) {
  return JsonUtil::FromJson<T>(Resources::LoadText(name).value_or("")).value_or(T());
}

}  // namespace Zelvik
