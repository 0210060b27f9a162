#pragma once

#include <memory>

#include "assets/asset_request.h"
#include "engine/time/routine.h"

namespace Zelvik {

/// Loads a bundle that came with the application: from the shipped data, or from the asset pack.
class AssetRequest_Builtin : public AssetRequestBase {
 public:
  static AssetRequestBase& alloc() { return Allocate<AssetRequest_Builtin>(); }

  static bool isGoogleAppBundle();
  /// Retrieves the asset pack, in a build that has one.
  static Routine LoadGoogleAppBundlePack(const Object& owner);

  bool isDone() override { return abRequest && abRequest->IsDone() && abRequest->bundle(); }
  bool isError() override { return !abRequest; }
  void LoadAB() override;

 private:
  Routine IWait();

  std::unique_ptr<BundleRequest> abRequest;
};

}  // namespace Zelvik
