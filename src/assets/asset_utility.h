#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace Zelvik::AssetUtility {

inline constexpr std::string_view AssetBundlesFodlerName = "AssetBundles";

/// The folder of the running platform's bundles; nothing for a platform that has none.
std::optional<std::string> GetPlatformName();
/// A shipped bundle's file, or their folder for an empty name. Empty, so that a load fails, on a platform
/// that has no folder.
std::string GetAbPath(const std::string& fileName);
/// Whole milliseconds since 1970.
double NowTime();

/// An information line, while `AssetConfig::ShowLog` is on.
void Log(std::string_view line);

}  // namespace Zelvik::AssetUtility
