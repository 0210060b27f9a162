/*
 * Keeps one adapter for each login type and routes the answers back to whoever asked last. Login
 * stores the callback and starts the adapter, which answers through the callback it was given in
 * Register and so arrives at LoginCallBack. StartVendorSoon postpones the set-up of a vendor's
 * class.
 */
#include "sdk/identity/sign_in/login_mgr.h"

#include "core/log/log.h"
#include "core/timers/time_mgr.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

ENUM(LoginType, None, Guest, WeChat, Apple, Google, Facebook);

void LoginMgr::Register(LoginType type, const std::shared_ptr<IAppLogin>& login) {
  dicLogins.try_emplace(type, login);
  login->Init([registry = Ref<LoginMgr>(this)](bool isLoginSuc, const std::optional<LoginInfo>& loginInfo) {
    if (registry) registry->LoginCallBack(isLoginSuc, loginInfo);
  });
}

void LoginMgr::Login(LoginType type, LoginCallback callBack) {
  // Stored before the adapter runs, since an adapter may answer within its own Login, as Google's
  // does in the editor.
  loginCallBack = std::move(callBack);
  if (dicLogins.contains(type)) return dicLogins[type]->Login();
  LoginCallBack(false, std::nullopt);
  Log::w("未发现登录类型:" + EnumName(type) + "的桥接脚本");
}

void LoginMgr::LoginCallBack(bool isLoginSuc, const std::optional<LoginInfo>& loginInfo) {
  // A copy, because it may ask for the next login.
  if (const LoginCallback callBack = loginCallBack) callBack(isLoginSuc, loginInfo);
}

void LoginMgr::Logout(LoginType type) {
  if (dicLogins.contains(type)) dicLogins[type]->Logout();
}

void ReportLogin(const LoginCallback& callback, LoginType type, const std::string& openID) {
  Log::i("===" + EnumName(type) + " LoginSucCall:[" + openID + "]");
  if (!callback) return;
  openID.empty() ? callback(false, std::nullopt) : callback(true, LoginInfo{openID, type});
}

void StartVendorSoon(Action start) {
  constexpr float kDelaySeconds = 2;
  TimeMgr::Instance().ActionUpdate([start, waited = 0.0f](float frameTime) mutable {
    // With frames of 0.5 s the sum is 2.0 on the fourth, which is not yet past the delay, so start
    // runs on the fifth.
    if ((waited += frameTime) <= kDelaySeconds) return false;
    try {
      start();
    } catch (const std::exception& error) {
      Log::i(error.what());
    }
    return true;
  });
}

}  // namespace Z_SDK
