/*
 * Joins platform and channel names into a record's path, and raises a titled native alert for
 * configuration mistakes.
 */
#include "sdk/config/record_lookup.h"

#include "core/platform/channel.h"
#include "core/tools/device_tools.h"

namespace Z_SDK {

std::string ChannelRecordPath(const std::string& name) {
  return "ZSDK/" + Tools::GetPlatformName() + "/" + Tools::ChannelName() + "/" + name;
}

void ShowConfigWarning(const std::string& message) { Tools::ShowNativeAlert("警告", message, "确定"); }

}  // namespace Z_SDK
