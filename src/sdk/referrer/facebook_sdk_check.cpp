/*
 * Looks up the Facebook application id in a JSON resource, checking each level before it reads the
 * next, and tells whether the SDK is there.
 */
#include "sdk/referrer/facebook_sdk_check.h"

#include "engine/assets/resources.h"
#include "engine/bridge/bridge.h"
#include "engine/json/parse_json.h"
#include "sdk/referrer/google_play_install_referrer.h"

namespace Z_SDK::FacebookSDK_Check {
namespace {

// Gives nullopt_t, which converts to FbId's result, so a failed check is logged and left in one
// statement.
std::nullopt_t Missing(const std::string& reason) {
  GooglePlayInstallReferrer::i(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FbId() {
  const std::optional<std::string> record = Resources::LoadText("FacebookSettings");
  if (!record) return Missing("===FacebookSettings 配置文件未找到。");
  const Json settings = ParseJsonOrNull(*record);
  if (!settings.is_object()) return Missing("===FacebookSettings 类型未找到。");
  if (!settings.contains("appIds")) return Missing("===Facebook appIds 属性未找到。");
  const Json& appIds = settings.at("appIds");
  // The order matters: front may be called only on an array that is not empty.
  if (!appIds.is_array() || appIds.empty() || !appIds.front().is_string()) {
    return Missing("===FacebookSettings appIds 私有属性未找到。");
  }
  const auto id = appIds.front().get<std::string>();
  GooglePlayInstallReferrer::i("Facebook AppID:" + id);
  return id;
}

bool HaveFBSDK() { return Bridge::HasClass("FacebookSDK"); }

}  // namespace Z_SDK::FacebookSDK_Check
