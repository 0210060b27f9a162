/*
 * Starts loading a list of bundles and returns an object whose flag turns when they have
 * completed.
 */
#include "assets/asset_async_yieid.h"

#include "assets/asset.h"

namespace Zelvik {

AssetAsyncYieid AssetAsyncYieid::LoadAb(const std::vector<std::string>& abNames) {
  AssetAsyncYieid loading;
  // Captures the flag's shared pointer, not the local object, which is returned by value.
  Asset::LoadABAsync(abNames, [isLoadOk = loading.isLoadOk] { *isLoadOk = true; });
  return loading;
}

}  // namespace Zelvik
