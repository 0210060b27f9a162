#pragma once

#include <filesystem>
#include <string>

#include "sdk/cloud/cloud_settings.h"

namespace Z_SDK {

/// Where this application keeps its cloud data; made by `CosMgr::Init`.
struct CosArgsConfig {
  std::string region, bucket;
  std::string url;  ///< of the key service
  std::string projectName;
  std::string dataPath;  ///< the folder that a save archive is made from
};

/// The request of one transfer. The key service's reply has the same shape.
struct CosArgs {
  enum class Type { Data, CrashLog, User, BugData };

  CosArgs() = default;
  CosArgs(const CosArgsConfig& cfg, Type cosType);

  /// The prefix of the object keys that the temporary key is asked for. Empty, after an error line, for a
  /// user's data or logs without the user's id.
  std::string GetAccessPath() const;
  // The bodies of the key requests.
  std::string PutCosBytes(int time) const;
  std::string GetCosBytes(int time) const;

  std::string secretid, secretkey, token;
  std::string region = CloudSettings::kChinaRegion;
  std::string bucket = CloudSettings::Load().china.bucket;
  std::string url;  ///< of the key service; empty for the one in China
  Type type = Type::Data;
  std::string projectName;
  std::string cosPath;                   ///< the object key
  int expire_time = 0, start_time = 0;   ///< of the temporary key, in Unix seconds
  std::filesystem::path savePathDir;     ///< empty for `CosConst::downlocalDir`
  std::string savedFileName;             ///< empty for `CosConst::localFileName`
  std::filesystem::path updateFilePath;  ///< the file to upload
  std::string unionID;
  std::string otherStr;  ///< the key service's whole reply, secrets included
  std::string err_msg;
  int err_code = 0;  ///< above 0 for a refusal
  bool showLoading = true;
};

}  // namespace Z_SDK
