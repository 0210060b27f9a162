#pragma once

#include "sdk/identity/sign_in/login_mgr.h"

namespace Z_SDK {

/// Signs in through an optional class behind the bridge. Its "Login" takes an object, whose "Invoke" it calls
/// with the account's id. Without that class no answer follows.
class FacebookAuthAdapter : public IAppLogin {
 public:
  static constexpr const char* kProvider = "FBLogin";

  /// The start-up hook.
  static void Register();

  void Init(LoginCallback authSucCall) override { _authResultCall = std::move(authSucCall); }
  void Login() override;
  void Logout() override {}
  void LoginSucCall(const std::string& openID) const {
    ReportLogin(_authResultCall, LoginType::Facebook, openID);
  }

 private:
  LoginCallback _authResultCall;
};

}  // namespace Z_SDK
