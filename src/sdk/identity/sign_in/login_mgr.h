#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton/mono_singleton.h"
#include "engine/base/action.h"

namespace Z_SDK {

enum class LoginType { None = -1, Guest = 1, WeChat = 2, Apple = 3, Google = 4, Facebook = 5 };

struct LoginInfo {
  std::string LoginID;
  Z_SDK::LoginType LoginType = Z_SDK::LoginType::None;
};

/// A failure comes without an info.
using LoginCallback = std::function<void(bool isLoginSuc, const std::optional<LoginInfo>& loginInfo)>;

/// One way to sign in. It is held by a `std::shared_ptr`.
class IAppLogin {
 public:
  virtual ~IAppLogin() = default;
  virtual void Init(LoginCallback authSucCall) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
};

/// The registry of those ways.
class LoginMgr : public MonoSingleton<LoginMgr> {
 public:
  /// The first adapter of a type stays; a later one is only initialised.
  void Register(LoginType type, const std::shared_ptr<IAppLogin>& login);
  /// Every answer goes to the callback of the latest request.
  void Login(LoginType type, LoginCallback callBack);
  void LoginCallBack(bool isLoginSuc, const std::optional<LoginInfo>& loginInfo);
  void Logout(LoginType type);
  void GetUID(const std::function<void(const std::string&)>& /*action*/) {}

 private:
  LoginCallback loginCallBack;
  std::map<LoginType, std::shared_ptr<IAppLogin>> dicLogins;
};

/// Tells `callback`, if there is one, of a success with this id; of a failure when the id is empty.
void ReportLogin(const LoginCallback& callback, LoginType type, const std::string& openID);

/// Runs `start` two seconds from now, out of the launch's way. A failure is discarded: the vendor's class may
/// be absent.
void StartVendorSoon(Action start);

}  // namespace Z_SDK
