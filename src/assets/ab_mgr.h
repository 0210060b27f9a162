#pragma once

#include <string>
#include <utility>

#include "assets/asset.h"
#include "assets/asset_config.h"

namespace Zelvik {

/// The game's entry to the loader: `Asset`, set up for the shipped bundles.
class ABMgr : private Asset {
 public:
  ABMgr() = delete;

  /// To be awaited.
  static Routine Init();

  using Asset::GetAssetBundle;
  using Asset::GetLoadedABNames;
  using Asset::HasAb;
  using Asset::IsAnyLoading;
  using Asset::IsLoading;
  using Asset::LoadAb;
  using Asset::LoadABAsync;
  using Asset::LoadAsset;
  using Asset::LoadAssetAsync;
  using Asset::Unload;

  /// With the loader's logging switched on or off for this one call.
  template <class T>
  static std::shared_ptr<const T> LoadAsset(const std::string& abName, const std::string& assetName,
                                            bool showLog) {
    bool& setting = AssetConfig::Current().ShowLog;
    const bool before = std::exchange(setting, showLog);
    std::shared_ptr<const T> asset = Asset::LoadAsset<T>(abName, assetName);
    setting = before;
    return asset;
  }
};

}  // namespace Zelvik
