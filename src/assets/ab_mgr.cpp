/*
 * Chooses builtin requests before calling `Asset::Init`, because `Asset::Prepare` reads the
 * request type before it makes the loader.
 */
#include "assets/ab_mgr.h"

#include "core/platform/channel.h"

namespace Zelvik {

Routine ABMgr::Init() {
  AssetConfig& config = AssetConfig::Current();
  config.requestType = AssetRequestEnum::Builtin;
  if (Z_SDK::Tools::IsDev()) config.ShowLog = true;
  config.IsWebGLEditorLocalRes = false;
  return Asset::Init();
}

}  // namespace Zelvik
