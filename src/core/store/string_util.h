#pragma once

#include <string>
#include <string_view>

/// Text buffers that are reused. Main thread only.
namespace Zelvik::StringUtil {

/// Emptied by every call.
std::string& GetShareStringBuilder();
std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4 = {});

}  // namespace Zelvik::StringUtil
