#pragma once

#include "assets/asset_request_download.h"

namespace Zelvik {

/// Takes the cached or the shipped copy of a bundle, unless the manifest has another digest than the last
/// download had; then it downloads into the cache.
class AssetRequest_AppRemote : public AssetRequest_Download {
 public:
  AssetRequest_AppRemote() : AssetRequest_Download(/*retries=*/1) {}
  static AssetRequestBase& alloc() { return Allocate<AssetRequest_AppRemote>(); }

  /// Forgets a download: its file and its digest.
  static void DeleteCache(const std::string& abName);

  void LoadAB() override;

 private:
  void Cache(const WebRequest& request) override;
  void OnLocalFailure(const std::filesystem::path& file) override;
};

}  // namespace Zelvik
