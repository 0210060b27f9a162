/*
 * Signs the player in through the native Google class and turns its messages into ids for the
 * login registry. GoogleLogin binds a copy of itself into GoogleAuthAdapter two seconds after its
 * Init; a native message then passes through the adapter to ReportLogin. In the editor GoogleLogin
 * skips the adapter and answers at once with the device's id.
 */
#include "sdk/identity/sign_in/google_login.h"

#include "core/log/log.h"
#include "core/platform/platform.h"
#include "core/tools/device_tools.h"
#include "core/tools/encoding_tools.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

COMPONENT(GoogleAuthAdapter, Component) { HANDLERS(NativeCallBack); }

namespace {

constexpr const char* kNotOnIos = "IOS 暂不支持 Google 登录";

}  // namespace

void GoogleLogin::Register() {
  LoginMgr::Instance().Register(LoginType::Google, std::make_shared<GoogleLogin>());
}

void GoogleLogin::Init(LoginCallback authSucCall) {
  _authResultCall = std::move(authSucCall);
  // A copy answers, because the registry does not keep a second adapter alive.
  StartVendorSoon([login = *this] {
    GoogleAuthAdapter::Instance().Init(std::bind_front(&GoogleLogin::LoginSucCall, login));
  });
}

void GoogleLogin::Login() {
  if (Platform::IsRuntimeEditor()) return LoginSucCall("GP_" + Tools::GetDeviceID());
  GoogleAuthAdapter::Instance().SignIn();
}

void GoogleAuthAdapter::Init(std::function<void(const std::string&)> authSucCall) {
  _authResultCall = std::move(authSucCall);
  Log::i(TAG, "==GoogleAuthAdapter Init");
  if (Platform::IsRuntimeAndroid()) {
    androidCall = Bridge::New(javaClass);
    androidCall->Call("Init");
  }
  if (Platform::IsRuntimeIOS()) Log::i(TAG, kNotOnIos);
  // Set last: when Bridge::New throws because the class is absent, this stays false and SignIn
  // logs an error.
  _init = true;
}

void GoogleAuthAdapter::SignIn() {
  if (!_init) return Log::e(TAG, "还未初始化");
  if (Platform::IsRuntimeEditor()) return NativeCallBack("Google_Editor_xxxx");
  if (Platform::IsRuntimeIOS()) Log::i(TAG, kNotOnIos);
  if (androidCall) androidCall->Call("OnSignIn");
}

void GoogleAuthAdapter::NativeCallBack(const std::string& jsonStr) {
  // An empty message is passed on empty instead of being hashed, since ReportLogin takes an empty
  // id as a failure.
  if (_authResultCall) _authResultCall(jsonStr.empty() ? "" : "gp_" + Tools::md5(jsonStr));
}

}  // namespace Z_SDK
