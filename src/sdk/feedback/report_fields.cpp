#include "sdk/feedback/report_fields.h"

#include "core/platform/application.h"
#include "core/platform/channel.h"
#include "core/tools/device_tools.h"

namespace Z_SDK {

TextMap ReportFields(const std::string& contact) {
  return {
      {"App名称:", std::string(Application::productName)},
      {"App版本:", Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode()},
      {"渠道:", Tools::ChannelName()},
      {"包名:", Application::identifier()},
      {"联系方式:", contact},
  };
}

}  // namespace Z_SDK
