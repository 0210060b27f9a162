#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton/mono_singleton.h"
#include "core/user/user_data.h"
#include "engine/assets/asset_fwd.h"
#include "engine/time/routine.h"

namespace Z_SDK {

/// The service layer as the game sees it. It starts the services, watches the network and the back key,
/// counts the play time, and receives what the native side sends to the node "Z_SDK". Main thread only.
class ZSDK : public MonoSingleton<ZSDK> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK"};
  static constexpr int interval = 5;  ///< the step of the play-time counter, in seconds
  static constexpr bool IsShowSplashAd = true;
  using UnZipCallback = std::function<void(bool ok, const std::string& message)>;

  /// Made on first use. Once the application has destroyed it, this warns and throws.
  static ZSDK& Instance();
  /// The start-up hook: lets the toolbox reach the alert slot and the analytics id.
  static void FillToolboxHooks();

  /// Starts the services, once.
  void Init();
  bool IsSdkInit() const { return _isSDKInit; }

  static std::string ChannelName();
  static bool IsHardCore();
  static bool CheckSupportASTC() { return true; }
  /// Of the system: 1 Chinese, 6 Japanese, 2 any other.
  static int GetNowLanguage();

  /// Only mini-game channels have a login, and their own layer performs it.
  bool IsLogin() const;
  void Login(const std::function<void(UserData&)>& /*loginCallBack*/) {}

  /// In the application's own web view.
  void ShowWeb(const std::string& Url);
  void ShowWebView(const std::string& Url);
  void UnZip(const std::string& path, const std::string& destination, UnZipCallback onUnZipCallBack);
  /// While the check is on and the device is offline: an alert, once per run, whose only button quits.
  static void CheckAndShowNetworkError();

  /// The back key. It is left to the advert networks, as some channels demand their own exit dialog.
  void ExitGame();

  // The native side's messages.
  void AlertCallBack(const std::string& str);
  void PrivacyCall(const std::string& str);
  void IdafCallBack(const std::string& Idfa);
  void UnZipCallBack(const std::string& isSuc);

  void Start() override;
  void Update() override;

  bool StartNetWorkCheck = false;
  /// The pop-ups' font. Null unless a bundle "font" has brought one.
  FontPtr font;
  std::function<void(const std::string& answer)> OnAlertCallBack;
  Action OnPrivacyCall;
  UnZipCallback OnUnZipCallBack;

 private:
  Routine WatchNetwork();
  Routine WaitForFont();
  Routine CountPlayTime();

  bool _isSDKInit = false;
  bool _isLogin = false;
  bool alertIsShow = false;
};

namespace CurrentBundleVersion {
inline constexpr std::string_view version = "1.8";
}

}  // namespace Z_SDK
