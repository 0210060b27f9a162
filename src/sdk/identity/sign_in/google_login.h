#pragma once

#include "engine/bridge/bridge.h"
#include "sdk/identity/sign_in/login_mgr.h"

namespace Z_SDK {

class GoogleLogin : public IAppLogin {
 public:
  /// The start-up hook.
  static void Register();

  /// The bridge is ready two seconds later.
  void Init(LoginCallback authSucCall) override;
  void Login() override;
  void Logout() override {}
  void LoginSucCall(const std::string& openID) const {
    ReportLogin(_authResultCall, LoginType::Google, openID);
  }

 private:
  LoginCallback _authResultCall;
};

/// The bridge to the native sign-in class.
class GoogleAuthAdapter : public MonoSingleton<GoogleAuthAdapter> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/GoogleAuthAdapter"};
  static constexpr const char* TAG = "GoogleAuthAdapter";
  static constexpr const char* javaClass = "com.zelvik.googleauth.GoogleLogin";

  /// `authSucCall` gets the account's id, or the empty text for a failure. Throws when the class is absent.
  void Init(std::function<void(const std::string&)> authSucCall);
  /// Before `Init` this is an error line, and no answer follows.
  void SignIn();
  /// The native side's message.
  void NativeCallBack(const std::string& jsonStr);

 private:
  NativeObjectPtr androidCall;
  bool _init = false;
  std::function<void(const std::string&)> _authResultCall;
};

}  // namespace Z_SDK
