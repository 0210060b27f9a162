#pragma once

#include <functional>
#include <string>

#include "engine/base/run_local.h"

namespace Z_SDK {

/// What the toolbox needs of the SDK layer above it. Start-up fills these.
struct SdkHooks {
  using AlertHandler = std::function<void(const std::string& answer)>;

  /// Puts the handler into the facade's one slot for the native alert's answer.
  std::function<void(AlertHandler)> setAlertCallBack;
  /// The analytics vendor's id of this device.
  std::function<std::string()> analyticsDeviceId;

  static SdkHooks& Instance() { return engine::RunLocal<SdkHooks>(); }
};

}  // namespace Z_SDK
