/*
 * Groups the identity code's hosts, texts and test values in one plain struct, returned by value.
 */
#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"

namespace Z_SDK {

/// The packaged record "IdentityService": see docs/settings.md.
struct IdentityService {
  std::string checkHost, queryHost, testHost;
  std::string settingsHost, calendarHost;
  std::string minorsNoticeUrl;
  std::string placeholderIdNumber;
  std::string testDeviceId;
  std::vector<std::string> otherTitles;

  static IdentityService Load();
};

}  // namespace Z_SDK
