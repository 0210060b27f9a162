/*
 * Adds the buttons for the advert debuggers and holds the count of running time.
 */
#include "sdk/devpanel/registrars.h"

#include "sdk/ads/max/max_sdk.h"
#include "sdk/devpanel/dev_gui_renderer.h"

namespace Zelvik::Develope {
namespace {

using Z_SDK::MaxSdk;

struct RunningTime {
  float seconds = 0;
};

// Both buttons share these steps. Without the plugin the panel stays open.
void OpenDebugger(void (MaxSdk::*show)()) {
  if (!MaxSdk::Plugin()) return LogWarning("This build has no advert mediation SDK");
  DevGUIRenderer::ToggleVisible(false);  // it would cover the debugger
  (*MaxSdk::Plugin().*show)();
}

}  // namespace

// A reference, because the network check adds its interval to it on every pass.
float& DevBase_Main::realTime() { return RunLocal<RunningTime>().seconds; }

void Dev_AppLovin::Init() {
  AddDelegateButton("Max调试1", [] { OpenDebugger(&MaxSdk::ShowMediationDebugger); });
  AddDelegateButton("Max调试2", [] { OpenDebugger(&MaxSdk::ShowCreativeDebugger); });
}

}  // namespace Zelvik::Develope
