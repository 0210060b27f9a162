/*
 * Carries the game's questions and requests over the bridge to Java objects. Most methods go
 * through the private Call, which off Android returns the given fallback without creating the
 * helper object. The helper and the activity are fetched on first use and then kept in the
 * instance. Many requests pass the activity as their first argument; off Android it is null and
 * Call does not forward it.
 */
#include "core/platform/android_java_class_mgr.h"

#include "core/platform/build_setting.h"
#include "core/platform/platform.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Zelvik {
namespace {

constexpr const char* kPlayerClass = "com.zelvik.host.Player";
constexpr const char* kAppUtilsClass = "com.zelvik.sdk.AppUtils";

}  // namespace

using Platform::IsRuntimeAndroid;

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() { return RunLocal<AndroidJavaClassMgr>(); }

NativeObjectPtr AndroidJavaClassMgr::GetAppUtils() {
  // Created once and then reused. Call checks the platform before it comes here.
  if (!appUtils) appUtils = Bridge::New(kAppUtilsClass);
  return appUtils;
}

NativeObjectPtr AndroidJavaClassMgr::GetCurrentActivity() {
  // A null answer throws and leaves the field empty, so the next call asks the player class again.
  if (!currentActivity && IsRuntimeAndroid()) {
    currentActivity = Bridge::GetClass(kPlayerClass)->Call("currentActivity").AsObject();
    if (!currentActivity) throw NativeError("there is no current activity");
  }
  return currentActivity;
}

NativeValue AndroidJavaClassMgr::Call(std::string_view method, const NativeArgs& args,
                                      const NativeValue& offAndroid) {
  // The arguments are evaluated before this check, so GetCurrentActivity runs off Android too and
  // has to return null there rather than throw.
  return IsRuntimeAndroid() ? GetAppUtils()->Call(method, args) : offAndroid;
}

NativeObjectPtr AndroidJavaClassMgr::GetCurApplication() {
  if (!IsRuntimeAndroid()) return nullptr;
  return Bridge::GetClass(kAppUtilsClass)->Call("getCurApplication").AsObject();
}

std::string AndroidJavaClassMgr::GetPackageName() {
  // Asks the activity itself, not the helper, and needs its own check because the activity is null
  // off Android.
  return IsRuntimeAndroid() ? GetCurrentActivity()->Call("getPackageName").AsString() : "";
}

std::string AndroidJavaClassMgr::GetPackageName2() {
  return Call("packageName", {GetCurrentActivity()}).AsString();
}

std::string AndroidJavaClassMgr::GetAppVer() { return Call("appVer", {GetCurrentActivity()}).AsString(); }

std::string AndroidJavaClassMgr::GetAppVersionCode() {
  // The helper's number becomes text, 12 giving "12". The check keeps the answer off Android
  // empty, where to_string would turn a fallback into digits.
  return IsRuntimeAndroid() ? std::to_string(Call("versionCode", {GetCurrentActivity()}).AsInt()) : "";
}

// Answered from the build settings, so it works without the Java side.
bool AndroidJavaClassMgr::IsDev() { return BuildSetting::IsDB(); }

std::int64_t AndroidJavaClassMgr::GetStartTime() {
  // The editor gets 0 even if the runtime counts as Android, and the early return also keeps the
  // log line out.
  if (!IsRuntimeAndroid() || Platform::IsEditor()) return 0;
  const std::int64_t time = Call("getStartTime").AsInt();
  LogInfo("GetStartTime: " + std::to_string(time));
  return time;
}

void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) {
  Call("showProgressDialog", {title, msg});
}

void AndroidJavaClassMgr::HideLoading() { Call("hideProgressDialog"); }

void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg,
                                    const std::string& sOneBtn, const std::string& sTwoBtn) {
  Call("ShowAlert", {GetCurrentActivity(), sTitle, sMsg, sOneBtn, sTwoBtn});
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                                      const std::string& sProtocol, const std::string& sBtnText) {
  Call("ShowPrivacyDialog", {sTitle, sContent, sProtocol, sBtnText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& sUrl) { Call("ShowWeb", {sUrl}); }

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() {
  // The fallback makes notifications count as open off Android.
  return Call("IsNotificationOpen", {GetCurrentActivity()}, true).AsBool();
}

void AndroidJavaClassMgr::OpenNotification() { Call("OpenNotificationSetting", {GetCurrentActivity()}); }

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) {
  Call("requestPermissions", {permissions});
}

std::string AndroidJavaClassMgr::GetPermisions() { return Call("getPermisions").AsString(); }

std::string AndroidJavaClassMgr::GetUUID() { return Call("GetUUID").AsString(); }

std::string AndroidJavaClassMgr::GetIMEI() { return Call("getIMEI").AsString(); }

std::string AndroidJavaClassMgr::GetAndroidID() {
  try {
    // A failure ends here as an empty text, whereas GetUUID and GetIMEI let theirs through to the
    // caller.
    return Call("getAndroidID").AsString();
  } catch (const std::exception&) {
    return "";
  }
}

std::string AndroidJavaClassMgr::GetInternalPath() {
  // Empty doubles as the mark for "not asked yet", so an empty answer is not kept and the next
  // call asks again.
  if (_internalPath.empty()) _internalPath = Call("GetInternalPath", {GetCurrentActivity()}).AsString();
  return _internalPath;
}

std::string AndroidJavaClassMgr::GetFreeSpace() { return Call("getInternalFreeSpace", {}, "100").AsString(); }

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
  // An empty name is answered with false before any call is made.
  return !packageName.empty() && Call("isAppInstalled", {packageName}, false).AsBool();
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) {
  Call("CopyTextToClipboard", {GetCurrentActivity(), str});
}

void AndroidJavaClassMgr::TestCrash() { Call("TestCrash"); }

void AndroidJavaClassMgr::ExitGame() { Call("exitGame"); }

void AndroidJavaClassMgr::ReStart() { Call("reStart"); }

}  // namespace Zelvik
