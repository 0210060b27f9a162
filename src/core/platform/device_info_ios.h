#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

/// The iOS counterpart of `AndroidJavaClassMgr`, as a build for another platform sees it: there is no native
/// side, so requests do nothing and questions have fixed answers.
namespace Zelvik::DeviceInfo_IOS {

using Arg = std::string_view;

inline void showLoading(Arg /*title*/, Arg /*msg*/) {}
inline void hideLoading() {}
inline void ShowAlert(Arg /*sTitle*/, Arg /*sMsg*/, Arg /*sOneBtn*/, Arg /*sTwoBtn*/) {}
inline void ShowPrivacy(Arg /*sTitle*/, Arg /*sContent*/, Arg /*sProtocol*/, Arg /*sBtnText*/) {}
inline void ShowPrivacyWeb(Arg /*sUrl*/) {}
inline void OpenNotification() {}
inline void OpenRater() {}
inline void UnZip(Arg /*sPath*/, Arg /*sDestination*/) {}
inline void CopyTextToClipboard(Arg /*text*/) {}
inline void RequestDeviceInfo() {}
inline void TestCrash() {}
inline void ExitGame() {}

inline bool IsMessageNotificationServiceOpen() { return true; }
inline bool IsDev() { return true; }
inline std::string GetBundleVersion_IOS() { return ""; }
inline std::string GetAppInfo() { return ""; }
inline std::string GetIdfa() { return "xx3sdf3jf834cie93kd93"; }

}  // namespace Zelvik::DeviceInfo_IOS
