#pragma once

#include <string>
#include <vector>

namespace Z_SDK {

/// One kind of web time service.
struct TimeService {
  /// Each is asked over HTTPS; a host may carry a port.
  std::vector<std::string> hosts;
  /// A part of a host name by which further hosts of this service are recognised.
  std::string fragment;
};

/// The record "ServerTime".
struct TimeSettings {
  TimeService videoSite, commerceSite, secondCommerceSite, publisher, appStore, contentNetwork;
  /// SNTP servers: for most devices, and for those whose language is Chinese.
  std::vector<std::string> ntpUrl_en, ntpUrl_cn;
  int ntpPort = 123;

  /// Read once per run, on the main thread.
  static const TimeSettings& Get();
};

}  // namespace Z_SDK
