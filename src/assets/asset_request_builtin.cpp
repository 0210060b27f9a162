/*
 * Loads bundles that came with the application. In an app bundle build LoadGoogleAppBundlePack has
 * to finish first, because LoadAB takes its files from the pack stored there; other builds read
 * the shipped folder. IWait then polls the file request and reports the bundle, or null.
 */
#include "assets/asset_request_builtin.h"

#include <fmt/core.h>

#include "assets/asset_pack.h"
#include "assets/asset_utility.h"
#include "core/platform/build_setting.h"
#include "engine/base/log.h"

namespace Zelvik {

bool AssetRequest_Builtin::isGoogleAppBundle() { return BuildSetting::IsAppBundle(); }

Routine AssetRequest_Builtin::LoadGoogleAppBundlePack(const Object& /*owner*/) {
  constexpr const char* kPackName = "pack";
  if (isGoogleAppBundle()) {
    AssetPackService& service = AssetPackService::Current();
    // A service without retrieve leaves the pack null, which skips the wait and ends in the
    // "ApiNotAvailable" error below.
    const std::shared_ptr<AssetPack> pack = service.retrieve ? service.retrieve(kPackName) : nullptr;
    while (pack && !pack->IsDone()) co_await NextFrame{};
    const std::string error = pack ? pack->Error() : "ApiNotAvailable";
    if (error.empty()) {
      LogWarning("====Pack 资源加载成功");
      // Stored only after success, so that LoadAB can take a pack it finds here as ready.
      service.playAssetPackRequest = pack;
    } else {
      LogError(fmt::format("==Couldn't load google bundle {} : {}", kPackName, error));
    }
  } else {
    LogInfo("====is not aab");
  }
  // Makes the routine last at least one frame on the branches that had nothing to wait for.
  co_await NextFrame{};
}

void AssetRequest_Builtin::LoadAB() {
  AssetUtility::Log("AssetRequest_Builtin->开始加载AB:" + realName);
  startTime = AssetUtility::NowTime();
  if (!isGoogleAppBundle()) {
    abRequest = std::make_unique<BundleRequest>(AssetUtility::GetAbPath(realName));
  } else if (const auto& pack = AssetPackService::Current().playAssetPackRequest) {
    abRequest = std::make_unique<BundleRequest>(pack->BundleFile(realName));
  } else {
    // Without a pack the failure is reported inside LoadAB itself, so the loader's
    // AssetRequestDone runs before this call returns.
    return Report();
  }
  IWait();
}

Routine AssetRequest_Builtin::IWait() {
  // Never within the call that asked for it, however fast the file opens.
  do {
    co_await NextFrame{};
  } while (!abRequest->IsDone());
  _assetBundle = abRequest->bundle();
  // The null bundle is what tells the loader of the failure; the reason appears only in this line.
  if (!_assetBundle) LogWarning(abRequest->error());
  Report();
}

}  // namespace Zelvik
