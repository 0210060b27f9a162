/*
 * Obtains the player's Play Games id shortly after start-up and keeps the first one that arrives.
 * PGS delays the request, PGSProxy chooses between the native class and the device's id, and
 * either answer ends in PGS::NativeCall. In the editor playid is set directly and the user record
 * is left alone.
 */
#include "sdk/identity/sign_in/pgs.h"

#include "core/log/log.h"
#include "core/platform/platform.h"
#include "core/tools/device_tools.h"
#include "core/user/user_data.h"
#include "engine/reflect/declare.h"
#include "sdk/config/store_assets.h"
#include "sdk/identity/sign_in/login_mgr.h"

namespace Z_SDK {

COMPONENT(PGS, Component) { HANDLERS(NativeCall); }

void PGSProxy::Init(const std::function<void(const std::string&)>& func) {
  if (!PGSIDAsset::GetPGSID()) {
    func(Tools::GetDeviceID());
    return Log::i(TAG, "=== PGS GooglePlayGameServerID is NULL");
  }
  Log::i(TAG, "===GooglePlayGamesServers Init");
  if (!Platform::IsRuntimeAndroid()) return func(Tools::GetDeviceID());
  javaClass = Bridge::New(kNativeClass);
  javaClass->Call("Init");
}

void PGS::Init() {
  if (Platform::IsRuntimeEditor()) {
    playid = Tools::GetDeviceID();
    return;
  }
  StartVendorSoon(
      [self = Ref<PGS>(this)] { self->proxy_.Init(std::bind_front(&PGS::NativeCall, self.get())); });
}

void PGS::NativeCall(const std::string& str) {
  // An empty answer leaves playid empty, so a later id can still be taken.
  if (!playid.empty()) return;
  playid = str;
  UserData::GetData().SetPGSID(str);
}

}  // namespace Z_SDK
