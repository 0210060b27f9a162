#pragma once

#include <optional>
#include <string>

namespace Z_SDK::FacebookSDK_Check {

/// The first application id of the record "FacebookSettings"; a log line says why there is none.
std::optional<std::string> FbId();
/// The bridge has that SDK's main class.
bool HaveFBSDK();

}  // namespace Z_SDK::FacebookSDK_Check
