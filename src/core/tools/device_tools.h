#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"
#include "engine/base/action.h"

// The toolbox's questions about the application and the device, and its requests to the native side.
namespace Z_SDK::Tools {

// Asked once per run.
std::string GetAppVersion();
std::string GetAppVersionCode();
std::string GetPermisions();
/// "R." for a downloaded configuration that is newer than the packaged one, else "L.", then its time as
/// "MMdd.HHmm"; empty when the packaged one has no time.
std::string GetConfigVersion(bool update = false);
inline std::string GetEngineBuildVersion() { return {}; }
/// Empty, after an error line, on a platform that the game is not built for.
std::string GetPlatformName();

/// Kept in a preference and two files; when they disagree, all three get a new one.
std::string GetDeviceID();
std::string GetTkID();
std::string GetIdfa();
/// The advertising id that the iOS side reported.
const std::string& IOSADFA();
void SetIOSADFA(std::string id);

/// Seconds of play.
int GameTotalTime();
int InstallTime();
int StartCount();

/// An empty second caption gives one button; either action may be empty. The native side shows alerts one at
/// a time, in the order asked, so each answer runs the actions of the oldest alert still unanswered.
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn = {}, Action btnOneCall = {}, Action btnTwoCall = {});
bool IsNotificationOpen();
void OpenNotificationSetting();
/// Names joined by ",".
void RequestPermissions(const std::string& permissions);
bool isAppInstalled(const std::string& packageName);
void CopyToClipboard(const std::string& input);
int GetDiskFreeSpace();
std::int64_t GetAppStartTime();
void ExitGame();
void ReStart();
void TestCrash();
/// Calls "jumpLeisureSubject" of the class "OPPOAdsMgr", if the bridge has one.
void OppoLeisureSubject();

// The publisher's other games fill these; here they have nothing to do.
inline void OpenRater() {}
inline void Z_UnZip(const std::string& /*sPath*/, const std::string& /*sDestination*/) {}

}  // namespace Z_SDK::Tools
