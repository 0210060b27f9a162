/*
 * Derives the access path from one transfer request, and the two key-request bodies from that
 * path, so a change to the path also changes what the temporary key is asked for.
 */
#include "sdk/cloud/cos_args.h"

#include "core/log/log.h"
#include "engine/reflect/declare.h"
#include "sdk/cloud/cos_post_data.h"

namespace Z_SDK {

RECORD(CosArgs) { FIELDS(secretid, secretkey, token, expire_time, start_time, err_msg, err_code); }

CosArgs::CosArgs(const CosArgsConfig& cfg, Type cosType)
    : region(cfg.region), bucket(cfg.bucket), url(cfg.url), type(cosType), projectName(cfg.projectName) {}

std::string CosArgs::GetAccessPath() const {
  if (type == Type::BugData) return "bugdata";
  if (type == Type::User) return "user";
  if (unionID.empty()) {
    Log::e("用户唯一标识为空");
    return {};
  }
  // User u1 under project other gives other/data/u1 or other/crashlog/u1; without a project name
  // the path starts at data/ or crashlog/.
  const std::string path = (type == Type::Data ? "data/" : "crashlog/") + unionID;
  return projectName.empty() ? path : projectName + "/" + path;
}

std::string CosArgs::PutCosBytes(int time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "put");
}

std::string CosArgs::GetCosBytes(int time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "get");
}

}  // namespace Z_SDK
