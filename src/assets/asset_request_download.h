#pragma once

#include <filesystem>
#include <optional>

#include "assets/asset_request.h"
#include "engine/net/web_request.h"
#include "engine/time/routine.h"

namespace Zelvik {

/// What the kinds that download have in common: they take the bundle from a file if they can, and else from
/// the content server. Only a download that is a bundle, with the manifest's digest, reaches their cache.
class AssetRequest_Download : public AssetRequestBase {
 public:
  void Create(const std::string& sbName, bool isShowLoadUI, Action complete, Action fiald) override;
  bool isDone() override;
  bool isError() override;
  /// Downloads anew, while retries are left; after it, failures use up the rest. Nothing retries by default.
  void ReLoad() override;

  void LoadLocalAb(const std::filesystem::path& abPath);
  /// Throws a `std::system_error` when the file cannot be written.
  static void SaveAssetBundle(const std::filesystem::path& filePath, const WebRequest& request);

 protected:
  explicit AssetRequest_Download(int retries) : reLoadCount(retries) {}

  /// Keeps a good download. What it throws fails the load.
  virtual void Cache(const WebRequest& request) = 0;
  /// The file that `LoadLocalAb` was given is no bundle.
  virtual void OnLocalFailure(const std::filesystem::path& file) = 0;

  /// A name that would lead out of the cache folder fails the load.
  bool RefuseUnsafeName();
  void Download();
  void ShowLoad() const;

 private:
  void CreateWebReuest();
  void StartCor();
  Routine IWait();
  BundlePtr TakeDownload();

  HttpRequest prepared_;
  std::optional<WebRequest> webRequest;
  std::optional<BundleRequest> abRequest;
  std::filesystem::path localFile_;
  Routine wait_;
  int reLoadCount;
  bool isCanReLoad = false;
};

}  // namespace Zelvik
