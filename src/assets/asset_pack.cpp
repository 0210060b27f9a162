/*
 * Gives access to the delivery service and the pack retrieved through it.
 */
#include "assets/asset_pack.h"

#include "engine/base/run_local.h"

namespace Zelvik {

AssetPackService& AssetPackService::Current() { return RunLocal<AssetPackService>(); }

}  // namespace Zelvik
