/*
 * Starts both referrer readers on Google Play and nowhere else; their Init only sets a timer, so
 * neither delays the start-up.
 */
#include "sdk/referrer/install_referrer_start.h"

#include "core/platform/channel.h"
#include "sdk/referrer/google_play_install_referrer.h"
#include "sdk/referrer/meta_install_referrer.h"

namespace Z_SDK::InstallReferrerStart {

void OnAfterSceneLoadRuntimeMethod() {
  if (Tools::Channel() != ChannelID::GooglePlay) return;
  GooglePlayInstallReferrer::Init();
  MetaInstallReferrer::Init();
}

}  // namespace Z_SDK::InstallReferrerStart
