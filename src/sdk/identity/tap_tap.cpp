/*
 * Runs the TapTap store's anti-addiction check through a native class and acts on the codes it
 * sends back. TapTapInit comes first, as it fetches that class off iOS, and Call drops requests
 * without it. TapTapAnti then keeps the end callback and sends the stored user id, and AntiState
 * either finishes with the callback or starts the check again.
 */
#include "sdk/identity/tap_tap.h"

#include <algorithm>

#include "core/json/packaged_record.h"
#include "core/platform/platform.h"
#include "core/text/conversions.h"
#include "core/tools/tools.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "sdk/facade/zsdk.h"
#include "sdk/identity/auth_data.h"

namespace Z_SDK {

RECORD(AntiAddictionAsset) { FIELDS(taptapClientID, hykbGameID); }
COMPONENT(TapTap, Component) { HANDLERS(AntiState, NativeLoginCallBack); }

namespace {

// Stored ids are found under this exact spelling; another key would give existing players a new
// id.
constexpr const char* kUserIdKey = "tatap_UserID";
constexpr int kPassed = 500, kRestartAsNewUser = 1001, kRestart = 9002;
// Compared exactly, case included: "Oppo" matches and "OPPO" does not.
constexpr std::string_view kRivalStores[] = {"HYKB", "M4399", "MMY",    "M233",
                                             "Oppo", "Vivo",  "HuaWei", "Xiaomi"};

bool CheckClientId(const std::string& clientId) {
  if (clientId.empty()) LogWarning("== TapTap ClientID is NULL");
  return !clientId.empty();
}

}  // namespace

std::string AntiAddictionAsset::getTapTapClientID() {
  std::string id = LoadPackagedRecord<AntiAddictionAsset>("AntiAddictionAsset").taptapClientID;
  if (id.empty()) Tools::ShowNativeAlert("Error", "没有在AntiAddictionAsset中配置TapTap ClinetID", "确定");
  return id;
}

bool TapTap::TapTapInit(const std::string& taptapClientID) {
  try {
    // On iOS a client id that is not empty is enough, and nothing native is called.
    isInit = Platform::IsRuntimeIOS() ? CheckClientId(taptapClientID) : StartNative(taptapClientID);
  } catch (const std::exception& error) {
    LogWarning(std::string("初始化TapTap失败 ") + error.what());
    isInit = false;
  }
  return isInit;
}

bool TapTap::StartNative(const std::string& clientId) {
  if (const std::string channel = ZSDK::ChannelName(); std::ranges::count(kRivalStores, channel) > 0) {
    LogInfo("渠道[" + channel + "]跳过TapTap初始化");
    // Leaves before GetClass, so taptaAdpter is not set and later requests do nothing on these
    // channels.
    return false;
  }
  taptaAdpter = Bridge::GetClass(kNativeClass);
  if (!CheckClientId(clientId)) return false;
  Call("TapTapInit", {clientId});
  return true;
}

void TapTap::TapTapAnti(Action endCall) {
  antiEndCall = std::move(endCall);
  if (taptaAdpter) Call("TapTapAnti", {GetUserID()});
}

std::string TapTap::GetUserID() {
  std::string id = Preferences::GetString(kUserIdKey);
  if (id.empty()) {
    id = Tools::md5(Tools::RandomString(64, true));
    Preferences::SetString(kUserIdKey, id);
  }
  return id;
}

// GetUserID reads the empty text as no id and then makes a new one.
void TapTap::ResetUserID() { Preferences::SetString(kUserIdKey, ""); }

void TapTap::AntiState(const std::string& text) {
  LogInfo("[NativeLog]" + text);
  const int code = SceneExtensions::ToInt(text, 0);
  if (code == kPassed) {
    if (const Action endCall = antiEndCall) endCall();  // a copy, as it may start the next check
    AuthData::SaveAuthentication();
  } else if (code == kRestartAsNewUser || code == kRestart) {
    // The reset must come before TapTapAnti, which reads the id: 1001 repeats the check with a new
    // id, 9002 with the same one.
    if (code == kRestartAsNewUser) ResetUserID();
    TapTapAnti(antiEndCall);
  }
}

void TapTap::NativeLoginCallBack(const std::string& text) {
  // The text holds the player's profile or access token.
  if (text != "LoginCancel" && text != "LoginError") LogInfo("== TapTap Login Info:(withheld)");
}

void TapTap::Call(std::string_view method, const NativeArgs& args) {
  if (taptaAdpter) taptaAdpter->Call(method, args);
}

}  // namespace Z_SDK
