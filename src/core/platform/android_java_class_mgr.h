#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"
#include "engine/bridge/bridge.h"

namespace Zelvik {

/// The one gateway to the publisher's helper class on the Android side. Off Android every operation gives a
/// neutral answer and touches nothing; on Android a failure is thrown as a `NativeError`. Main thread only.
class AndroidJavaClassMgr {
 public:
  static AndroidJavaClassMgr& Instance();

  NativeObjectPtr GetAppUtils();
  NativeObjectPtr GetCurrentActivity();
  NativeObjectPtr GetCurApplication();

  std::string GetPackageName();
  /// The same, as the helper class knows it.
  std::string GetPackageName2();
  std::string GetAppVer();
  std::string GetAppVersionCode();
  bool IsDev();
  std::int64_t GetStartTime();

  void ShowLoading(const std::string& title, const std::string& msg);
  void HideLoading();
  /// Returns at once. The answer, "1" or "2", comes as the message `AlertCallBack` to the node "Z_SDK".
  void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                 const std::string& sTwoBtn);
  void ShowPrivacy(const std::string& sTitle, const std::string& sContent, const std::string& sProtocol,
                   const std::string& sBtnText);
  void ShowPrivacyWeb(const std::string& sUrl);

  bool IsMessageNotificationServiceOpen();
  void OpenNotification();
  void RequestPermissions(const std::string& permissions);
  std::string GetPermisions();

  std::string GetUUID();
  std::string GetIMEI();
  /// Empty when the call fails.
  std::string GetAndroidID();
  std::string GetInternalPath();
  std::string GetFreeSpace();
  bool isAppInstalled(const std::string& packageName);

  void CopyTextToClipboard(const std::string& str);
  void TestCrash();
  void ExitGame();
  void ReStart();

 private:
  NativeValue Call(std::string_view method, const NativeArgs& args = {}, const NativeValue& offAndroid = {});

  NativeObjectPtr currentActivity;
  NativeObjectPtr appUtils;
  std::string _internalPath;
};

}  // namespace Zelvik
