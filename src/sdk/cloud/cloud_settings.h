#pragma once

#include <string>

#include "core/namespaces.h"

namespace Z_SDK {

/// A bucket, and the key service that hands out temporary keys for it.
struct CloudBucket {
  std::string bucket, keyUrl;
};

/// The record "CloudStorage" (docs/settings.md).
struct CloudSettings {
  static constexpr const char* kChinaRegion = "ap-chengdu";
  static constexpr const char* kHongKongRegion = "ap-hongkong";

  CloudBucket china, hongKong, bugData;
  std::string domain, endpoint;
  std::string credentialKey, credentialMarker;
  std::string appStoreTimeUrl, hongKongTimeUrl, timeUrl;

  /// Main thread only.
  static CloudSettings Load();
};

}  // namespace Z_SDK
