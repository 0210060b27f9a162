#include "sdk/identity/sign_in/facebook_auth_adapter.h"

#include "core/log/log.h"
#include "core/platform/platform.h"
#include "core/tools/device_tools.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {

void FacebookAuthAdapter::Register() {
  LoginMgr::Instance().Register(LoginType::Facebook, std::make_shared<FacebookAuthAdapter>());
}

void FacebookAuthAdapter::Login() {
  if (Platform::IsRuntimeEditor()) return LoginSucCall("FB_" + Tools::GetDeviceID());
  const auto answer = [adapter = *this](const NativeArgs& args) {
    adapter.LoginSucCall(args.at(0).AsString());
    return NativeValue();
  };
  try {
    Bridge::GetClass(kProvider)->Call("Login", {NativeObject::Make({{"Invoke", answer}})});
  } catch (const std::exception& error) {
    Log::i(error.what());
  }
}

}  // namespace Z_SDK
