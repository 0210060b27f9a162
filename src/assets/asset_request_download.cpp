/*
 * Runs the part that the downloading kinds share: reading a local file or fetching from the
 * content server, waiting, checking and reporting. Create prepares the web request, then
 * LoadLocalAb or Download starts an operation and IWait follows it frame by frame. At most one
 * wait is kept in wait_. Downloads pass through TakeDownload before they reach the derived class's
 * Cache.
 */
#include "assets/asset_request_download.h"

#include <fmt/core.h>

#include "assets/asset.h"
#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "core/crypto/digest.h"
#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/net/web_form.h"
#include "engine/storage/files.h"

namespace Zelvik {

constexpr Seconds kDownloadTimeOut = 30s;
/// A bundle is held whole before it is kept.
constexpr std::int64_t kMaxBundleBytes = std::int64_t{256} << 20;

void AssetRequest_Download::Create(const std::string& sbName, bool isShowLoadUI, Action complete,
                                   Action fiald) {
  AssetRequestBase::Create(sbName, isShowLoadUI, std::move(complete), std::move(fiald));
  // Comes after the base Create, which sets the realName that the address is built from.
  CreateWebReuest();
}

void AssetRequest_Download::CreateWebReuest() {
  prepared_ = {.timeOut = kDownloadTimeOut, .maxAnswerBytes = kMaxBundleBytes, .service = "content server"};
  const std::string& server = AssetConfig::Current().cdnUrl_AppRemote;
  const std::optional<std::string> platform = AssetUtility::GetPlatformName();
  if (server.empty() || !platform) return;  // the transport refuses the empty address
  // Adds a slash only where the server setting lacks one, and escapes the file name, which comes
  // from the manifest.
  prepared_.url = fmt::format("{}{}StreamingAssets/{}/{}", server, server.ends_with('/') ? "" : "/",
                              *platform, UrlEscape(realName));
}

bool AssetRequest_Download::isDone() {
  // While a file request exists it decides, and an earlier web request is ignored.
  if (abRequest) return abRequest->IsDone();
  return webRequest && webRequest->IsDone();
}

bool AssetRequest_Download::isError() {
  if (abRequest) return false;
  return !webRequest || (webRequest->IsDone() && !webRequest->response().ok());
}

void AssetRequest_Download::ReLoad() {
  if (reLoadCount <= 0 || !IsPlainFileName(abName)) return;
  // Starting from 3, this call leaves 2 and allows another; failures then leave 1 and 0, and at 0
  // the next failure is reported. That makes three downloads in all. Starting from 1, there is a
  // single one.
  isCanReLoad = --reLoadCount > 0;
  CreateWebReuest();
  Download();
}

void AssetRequest_Download::LoadLocalAb(const std::filesystem::path& abPath) {
  localFile_ = abPath;
  abRequest.emplace(abPath);
  StartCor();
}

void AssetRequest_Download::SaveAssetBundle(const std::filesystem::path& filePath,
                                            const WebRequest& request) {
  WriteFileAtomically(filePath, request.response().body);
  LogInfo("资源保存成功!" + filePath.string());
}

// True means that the failure has already been reported, so the caller has to return without
// starting anything.
bool AssetRequest_Download::RefuseUnsafeName() {
  if (IsPlainFileName(abName)) return false;
  LogWarning(fmt::format("\"{}\" cannot be the name of a bundle", abName));
  startTime = AssetUtility::NowTime();
  Report();
  return true;
}

void AssetRequest_Download::Download() {
  // Without this, isDone, isError and IWait would go on looking at the old file request.
  abRequest.reset();
  webRequest.emplace(prepared_);
  StartCor();
  ShowLoad();
}

void AssetRequest_Download::ShowLoad() const {
  if (const auto& show = Asset::OnShowResLoad()) show(isShowLoad);
}

void AssetRequest_Download::StartCor() {
  startTime = AssetUtility::NowTime();
  // Stops an earlier wait, so that two routines cannot both report for this request.
  wait_.Stop();
  wait_ = IWait();
}

Routine AssetRequest_Download::IWait() {
  do {
    co_await NextFrame{};
  } while (!isDone());

  // Covers transport failures only. A bad local file or a wrong digest does not count as isError
  // and is not retried.
  if (isError() && isCanReLoad) {
    // ReLoad leads to StartCor, whose wait_.Stop() would otherwise act on the routine that is
    // running this line.
    wait_ = {};  // this one ends by itself
    ReLoad();
    co_return;
  }
  _assetBundle = abRequest ? abRequest->bundle() : TakeDownload();
  if (abRequest && !_assetBundle) {
    LogWarning(abRequest->error());
    OnLocalFailure(localFile_);
  }
  Report();
}

BundlePtr AssetRequest_Download::TakeDownload() {
  const HttpResponse& response = webRequest->response();
  try {
    if (!response.ok()) throw std::runtime_error(response.error);
    // An empty digest skips the check; lower-casing accepts a manifest written in capitals.
    if (!md5.empty() && Md5Hex(response.body) != ToLower(md5)) {
      throw std::runtime_error("its digest is not the manifest's");
    }
    // Built before Cache, so bytes that are no bundle throw here and are not written.
    BundlePtr bundle = Bundle::FromBytes(abName, response.body);
    Cache(*webRequest);
    // Mounted last: if Cache throws, the load fails and no bundle is left mounted.
    bundle->Mount();
    return bundle;
  } catch (const std::exception& error) {
    LogWarning(fmt::format("The download of {} failed: {}", realName, error.what()));
    return nullptr;
  }
}

}  // namespace Zelvik
