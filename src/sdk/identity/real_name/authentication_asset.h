#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace Zelvik {

/// The title's registration with the real-name service, as it is packaged.
struct AuthenticationAsset {
  /// Which entry of the per-game settings is ours. 1 to 4 are the publisher's other titles.
  enum class GameTag { 通用 = 99 };

  GameTag netCfg = GameTag::通用;
  std::string appID, secretKey, bizId;
  bool isTest = false;
  std::string appID_test, secretKey_test, bizId_test;

  /// Null, after a warning, when the record is missing.
  static const AuthenticationAsset* GetConfig();
  /// The start-up hook: asks the publisher for the per-game settings until it answers or they are not needed.
  static void OnAfterSceneLoadRuntimeMethod();
  /// Takes from the publisher's answer the per-game settings, if it holds them, and marks them as asked.
  static void ApplySettings(const std::string& reply);
};

/// The reply with the per-game settings.
namespace AuthenticationCfg {

struct DataItem {
  std::string name, appID, secretKey, bizId;
};

struct RootName {
  std::vector<DataItem> data;
  bool selfAntiAddiction = false;

  /// Null when there is none.
  const DataItem* GetByName(std::string_view name) const;
};

}  // namespace AuthenticationCfg
}  // namespace Zelvik
