/*
 * Serves browser and mini-game builds from a shipped or cached file, and otherwise from a
 * download. LocalFile makes that choice, and the base class does the loading and calls back into
 * Cache or OnLocalFailure.
 */
#include "assets/asset_request_webgl.h"

#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "core/crypto/digest.h"
#include "core/files/file_util.h"
#include "engine/app/app.h"

namespace Zelvik {

void AssetRequest_WebGL::LoadAB() {
  if (RefuseUnsafeName()) return;
  AssetUtility::Log("AssetRequest_WebGL->开始加载AB->:" + abName);
  const auto file = LocalFile();
  if (!file) return Download();
  LoadLocalAb(*file);
  ShowLoad();
}

void AssetRequest_WebGL::Cache(const WebRequest& request) {
  // File names change with the digest, so saving alone would leave the previous version beside the
  // new one.
  remove_all(CacheFile().parent_path());
  SaveAssetBundle(CacheFile(), request);
}

void AssetRequest_WebGL::OnLocalFailure(const std::filesystem::path& file) {
  // The failed file may be a shipped one, which has to stay.
  if (file == CacheFile()) Core::FileUtil::DeleteFileByPath(file);
}

std::optional<std::filesystem::path> AssetRequest_WebGL::LocalFile() const {
  const AssetConfig& config = AssetConfig::Current();
  if (config.requestType == AssetRequestEnum::Webgl_weixin) return AssetUtility::GetAbPath(realName);
  // Shipped paths are returned unchecked: a missing file fails in the load and does not lead to a
  // download.
  if (config.cdnUrl_AppRemote.empty()) return App::Current().folders().shipped / "WebGL" / realName;
  if (std::error_code unreadable; is_regular_file(CacheFile(), unreadable)) return CacheFile();
  return std::nullopt;
}

std::filesystem::path AssetRequest_WebGL::CacheFile() const {
  // A new manifest digest gives a new file name, so an outdated copy is not found. Without a
  // digest the name depends on realName alone.
  return App::Current().folders().data / "abCache" / abName / Md5Hex(md5.empty() ? realName : md5);
}

}  // namespace Zelvik
