#include "sdk/identity/authentication_flow.h"

#include "core/platform/channel.h"
#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK::Authentication_Flow {

void Init(Action endCall) {
  if (endCall) endCall();
}

bool isAuth() {
  switch (Tools::Channel()) {
    case ChannelID::GooglePlay:
    case ChannelID::ZUD:
    case ChannelID::WhiteFree:
    case ChannelID::Infinix: return true;
    default: return Preferences::HasKey("AuthenticationSuc");
  }
}

bool HasAgeTip() { return Resources::LoadTemplate("Prefab/Pop_AgeTip") != nullptr; }

void OpenAgeTip() { OpenPopUp("Pop_AgeTip", true); }

}  // namespace Z_SDK::Authentication_Flow
