#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/namespaces.h"

namespace Zelvik {

/// The retrieval of an asset pack from the store's delivery service.
class AssetPack {
 public:
  virtual ~AssetPack() = default;

  virtual bool IsDone() = 0;
  // Once done:
  /// The name of the service's error code; empty after a success.
  virtual std::string Error() const = 0;
  virtual std::filesystem::path BundleFile(const std::string& name) const = 0;
};

/// The store's delivery service. A host that has none leaves `retrieve` empty, and every retrieval fails.
struct AssetPackService {
  static AssetPackService& Current();

  std::function<std::shared_ptr<AssetPack>(const std::string& packName)> retrieve;
  /// The pack that holds the bundles, once it has been retrieved.
  std::shared_ptr<AssetPack> playAssetPackRequest;
};

}  // namespace Zelvik
