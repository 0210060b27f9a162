#include "core/tools/device_tools.h"

#include <deque>
#include <optional>
#include <utility>

#include "core/clock/calendar.h"
#include "core/files/file_util.h"
#include "core/platform/android_java_class_mgr.h"
#include "core/text/conversions.h"
#include "core/tools/encoding_tools.h"
#include "core/tools/random_tools.h"
#include "core/tools/sdk_hooks.h"
#include "core/user/user_data.h"
#include "engine/app/app.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/parse_json.h"
#include "engine/storage/preferences.h"

namespace Z_SDK::Tools {
namespace {

struct Caches {
  std::optional<std::string> AppVersion, AppVersionCode, permisions;
  std::string strCfgVersion;
  std::string IOSADFA;
};

/// The actions of the alerts that wait for their answers, oldest first: the native side shows them in turn.
struct Unanswered {
  std::deque<std::pair<Action, Action>> alerts;
};

AndroidJavaClassMgr& Android() { return AndroidJavaClassMgr::Instance(); }

std::string AskOnce(std::optional<std::string>& cache, std::string (AndroidJavaClassMgr::*ask)()) {
  if (!cache) cache = (Android().*ask)();
  return *cache;
}

/// Milliseconds since 1970; 0 when the text has no whole number for it.
std::int64_t ConfigTime(const std::string& text) {
  const Json json = ParseJsonOrNull(text);
  const auto time = json.find("_time");
  return time != json.end() && time->is_number_integer() ? time->get<std::int64_t>() : 0;
}

std::string ReadConfigVersion() {
  const std::int64_t downloaded = ConfigTime(FileUtil::ReadFile("config/configfiles.json"));
  const std::int64_t packaged = ConfigTime(Resources::LoadText("cfg_data/configfiles").value_or(""));
  if (packaged == 0) return {};
  const DateTime newest = GetDateTime(std::max(downloaded, packaged) / 1000, true);
  return (downloaded > packaged ? "R." : "L.") + newest.ToString("MMdd.HHmm");
}

}  // namespace

std::string GetAppVersion() {
  return AskOnce(RunLocal<Caches>().AppVersion, &AndroidJavaClassMgr::GetAppVer);
}

std::string GetAppVersionCode() {
  return AskOnce(RunLocal<Caches>().AppVersionCode, &AndroidJavaClassMgr::GetAppVersionCode);
}

std::string GetPermisions() {
  return AskOnce(RunLocal<Caches>().permisions, &AndroidJavaClassMgr::GetPermisions);
}

std::string GetConfigVersion(bool update) {
  std::string& version = RunLocal<Caches>().strCfgVersion;
  if (update || version.empty()) version = ReadConfigVersion();
  return version;
}

std::string GetPlatformName() {
  const RuntimePlatform platform = App::Current().host().device().platform;
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "IOS";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::MacOS: return "OSX";
    case RuntimePlatform::WebGL: return "WebGL";
    case RuntimePlatform::Linux:
    case RuntimePlatform::Editor: break;
  }
  LogError(std::string(platform == RuntimePlatform::Linux ? "Linux" : "Editor") + " 不在打包范围内");
  return {};
}

std::string GetDeviceID() {
  const std::string kKey = "zelvik_device", kFile = "device";
  // Off Android there is no internal folder, and the file must not land in the root folder instead.
  const std::string internalFolder = Android().GetInternalPath();
  const std::string internalFile = internalFolder + "/" + kFile;

  std::string id = Preferences::GetString(kKey);
  std::string copy = FileUtil::ReadFile(kFile);
  if (copy.empty() && !internalFolder.empty()) copy = FileUtil::ReadFileByPath(internalFile);
  if (!id.empty() && copy == id) return id;

  if (id.empty() || !copy.empty()) {
    id = md5(RandomString(24, true));
    Preferences::SetString(kKey, id);
  }
  FileUtil::WriteFile(kFile, id);
  if (!internalFolder.empty()) FileUtil::WriteFileByPath(internalFile, id);
  return id;
}

std::string GetTkID() {
  const auto& deviceId = SdkHooks::Instance().analyticsDeviceId;
  return md5(deviceId ? deviceId() : "");
}

std::string GetIdfa() { return Android().GetUUID(); }

const std::string& IOSADFA() { return RunLocal<Caches>().IOSADFA; }

void SetIOSADFA(std::string id) { RunLocal<Caches>().IOSADFA = std::move(id); }

int GameTotalTime() { return UserData::GetData().gameTotalTime; }

int InstallTime() { return UserData::GetData().installTime; }

int StartCount() { return UserData::GetData().startCount; }

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, Action btnOneCall, Action btnTwoCall) {
  const auto& setHandler = SdkHooks::Instance().setAlertCallBack;
  auto& unanswered = RunLocal<Unanswered>().alerts;
  if (setHandler) {
    unanswered.emplace_back(std::move(btnOneCall), std::move(btnTwoCall));
    setHandler([](const std::string& answer) {
      auto& alerts = RunLocal<Unanswered>().alerts;
      if (alerts.empty()) return;
      // Taken out first, because an action may open the next alert.
      const auto [one, two] = std::move(alerts.front());
      alerts.pop_front();
      const Action& chosen = answer == "1" ? one : answer == "2" ? two : nullptr;
      if (chosen) chosen();
    });
  }
  try {
    Android().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
  } catch (...) {
    // No answer comes for an alert that was not shown, and the next answer belongs to the next alert.
    if (setHandler && !unanswered.empty()) unanswered.pop_back();
    throw;
  }
}

bool IsNotificationOpen() { return Android().IsMessageNotificationServiceOpen(); }

void OpenNotificationSetting() { Android().OpenNotification(); }

void RequestPermissions(const std::string& permissions) {
  if (!permissions.empty()) Android().RequestPermissions(permissions);
}

bool isAppInstalled(const std::string& packageName) {
  const bool installed = Android().isAppInstalled(packageName);
  LogInfo((installed ? "安装了" : "未安装") + packageName);
  return installed;
}

void CopyToClipboard(const std::string& input) { Android().CopyTextToClipboard(input); }

int GetDiskFreeSpace() { return SceneExtensions::ToInt(Android().GetFreeSpace(), 0); }

std::int64_t GetAppStartTime() { return Android().GetStartTime(); }

void ExitGame() { Android().ExitGame(); }

void ReStart() { Android().ReStart(); }

void TestCrash() { Android().TestCrash(); }

void OppoLeisureSubject() {
  const std::string className = "OPPOAdsMgr";
  try {
    if (Bridge::HasClass(className)) Bridge::GetClass(className)->Call("jumpLeisureSubject");
  } catch (const std::exception& error) {
    LogInfo(std::string("jumpLeisureSubject Exception msg:") + error.what());
  }
}

}  // namespace Z_SDK::Tools
