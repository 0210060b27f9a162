#pragma once

#include "assets/asset_request_download.h"

namespace Zelvik {

/// The kind of browser and mini-game builds: from the shipped data, or from the content server through a
/// cache that holds one version of each bundle.
class AssetRequest_WebGL : public AssetRequest_Download {
 public:
  AssetRequest_WebGL() : AssetRequest_Download(/*retries=*/3) {}
  static AssetRequestBase& alloc() { return Allocate<AssetRequest_WebGL>(); }

  void LoadAB() override;

 private:
  void Cache(const WebRequest& request) override;
  void OnLocalFailure(const std::filesystem::path& file) override;
  /// Nothing when it has to be downloaded.
  std::optional<std::filesystem::path> LocalFile() const;
  std::filesystem::path CacheFile() const;
};

}  // namespace Zelvik
