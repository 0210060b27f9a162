#pragma once

#include <map>
#include <string>

#include "core/namespaces.h"

namespace Zelvik {

/// Where bundles come from: the shipped data, a content server, or a browser's or mini-game's download.
enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

struct ABConfig {
  std::string ABName;
  std::string Md5;       ///< empty when the manifest gives none
  std::string RealName;  ///< of its file
};

/// The loader's settings. They are made before `Asset::Init`.
struct AssetConfig {
  static AssetConfig& Current();

  /// Takes the content server from the settings record "AssetConfig".
  AssetConfig();

  /// Reads the manifest "abmd5", which only the download kinds have. Malformed entries are skipped.
  static void Parse();
  /// A bundle that the manifest does not list is a file of its own name.
  static const ABConfig& GetAbConfig(const std::string& abName);

  AssetRequestEnum requestType = AssetRequestEnum::Builtin;
  std::string cdnUrl_AppRemote;  ///< the address below which the download kinds find "StreamingAssets"
  /// Switches the loader's information lines on.
  bool ShowLog = false;
  bool IsWebGLEditorLocalRes = false;
  std::map<std::string, ABConfig> ABNameMap;
};

}  // namespace Zelvik
