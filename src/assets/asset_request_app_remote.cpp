/*
 * Chooses between the cached file, the shipped file and a download. The stored digest of the last
 * download decides whether local copies may be used; if they may, the cache is tried before the
 * shipped data. A finished download comes back through Cache, and an unreadable local file through
 * OnLocalFailure.
 */
#include "assets/asset_request_app_remote.h"

#include "assets/asset_utility.h"
#include "core/files/file_util.h"
#include "engine/app/app.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace Zelvik {
namespace {

std::filesystem::path CacheFile(const std::string& abName) {
  return App::Current().folders().data / "abRes" / abName;
}

std::string DigestKey(const std::string& abName) { return "md5_" + abName; }

}  // namespace

void AssetRequest_AppRemote::DeleteCache(const std::string& abName) {
  if (IsPlainFileName(abName)) Core::FileUtil::DeleteFileByPath(CacheFile(abName));
  Preferences::DeleteKey(DigestKey(abName));
}

void AssetRequest_AppRemote::LoadAB() {
  if (RefuseUnsafeName()) return;
  const auto tryLocal = [this](const std::filesystem::path& file, const std::string& line) {
    // The error code overload makes an unreadable path count as absent instead of throwing.
    if (std::error_code unreadable; !is_regular_file(file, unreadable)) return false;
    AssetUtility::Log(line + file.filename().string());
    LoadLocalAb(file);
    return true;
  };
  // Without a manifest digest there is nothing to compare, so a local copy will do.
  if (md5.empty() || md5 == Preferences::GetString(DigestKey(abName))) {
    if (tryLocal(CacheFile(abName), "AssetRequest_AppRemote->开始加载缓存AB:")) return;
    if (tryLocal(AssetUtility::GetAbPath(abName), "AssetRequest_AppRemote->开始加载内部AB:")) return;
  }
  AssetUtility::Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
  Download();
}

void AssetRequest_AppRemote::Cache(const WebRequest& request) {
  SaveAssetBundle(CacheFile(abName), request);
  // Stored after the file: if saving throws, the old digest stays, still differs from the
  // manifest's, and the next load downloads again.
  Preferences::SetString(DigestKey(abName), md5);
}

void AssetRequest_AppRemote::OnLocalFailure(const std::filesystem::path& file) {
  if (file == CacheFile(abName)) DeleteCache(abName);  // or it would fail for ever
}

}  // namespace Zelvik
