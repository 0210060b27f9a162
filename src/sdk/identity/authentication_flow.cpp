#include "sdk/identity/authentication_flow.h"

#include "core/platform/channel.h"
#include "engine/storage/preferences.h"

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

}  // namespace Z_SDK::Authentication_Flow
