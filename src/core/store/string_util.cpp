/*
 * Keeps two separate buffers for reuse through RunLocal. Concat returns a copy of its own, so its
 * arguments may be views into the shared builder.
 */
#include "core/store/string_util.h"

#include "engine/base/run_local.h"

namespace Zelvik::StringUtil {
namespace {

struct Buffers {
  std::string SharedStringBuilder;
  std::string internalStringBuilder;
};

}  // namespace

std::string& GetShareStringBuilder() { return engine::RunLocal<Buffers>().SharedStringBuilder.erase(); }

std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4) {
  return engine::RunLocal<Buffers>().internalStringBuilder.assign(s1).append(s2).append(s3).append(s4);
}

}  // namespace Zelvik::StringUtil
