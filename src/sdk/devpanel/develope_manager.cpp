/*
 * Registers the panel's modules, opens and closes the panel, and forwards drawing to
 * `DevGUIRenderer`. `InitAuto` registers first and then makes the manager, whose `Update` watches
 * for F1. The flags and the swipe in progress are kept in `Shared`, so the static functions can
 * use them without a manager.
 */
#include "sdk/devpanel/develope_manager.h"

#include <algorithm>
#include <utility>

#include "core/platform/build_setting.h"
#include "core/platform/channel.h"
#include "core/timers/delay_call_action.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "sdk/devpanel/dev_gui_renderer.h"
#include "sdk/devpanel/dev_services.h"
#include "sdk/devpanel/registrars.h"

namespace Zelvik::Develope {
namespace {

Routine WaitUntilAllowed(const Object&) {
  while (!DevelopeManager::Shared().canInit) co_await NextFrame();
}

bool SwipedUp() {
  DevelopeManager::Statics& swipe = DevelopeManager::Shared();
  if (Input::PointerPressed()) {
    swipe._startPosition = Input::PointerPosition();
    swipe.startTime = Time::RealNow();
  }
  if (!Input::PointerReleased()) return false;
  // Taking the start time out ends the swipe, so a release without a press before it never counts.
  const std::optional<double> start = std::exchange(swipe.startTime, std::nullopt);
  // The pointer's y must grow by more than two thirds of the screen height, so by over 1280 on a
  // screen 1920 high.
  return start && Time::RealNow() > *start &&
         Input::PointerPosition().y - swipe._startPosition.y > ScreenSize().y * 2 / 3;
}

void ChangeTimeScale(const std::string& typed) {
  constexpr float kSlowest = 0.01f, kFastest = 100;
  // Doubling 64 gives 100, not 128. The lower bound also lifts a scale of 0 to 0.01, from where it
  // can grow again.
  if (typed == ".") Time::SetScale(std::clamp(Time::Scale() * 2, kSlowest, kFastest));
  if (typed == ",") Time::SetScale(std::clamp(Time::Scale() / 2, kSlowest, kFastest));
  if (typed == "/") Time::SetScale(1);
  if (typed == "m" || typed == "M") Time::SetScale(0.1f);
}

}  // namespace

DevelopeManager::Statics& DevelopeManager::Shared() { return RunLocal<Statics>(); }

void DevelopeManager::InitAuto() {
  DevGUIRenderer::Register<DevBase_Main>();
  DevGUIRenderer::Register<Dev_AppLovin>();
  DevGUIRenderer::Register<Dev_Services>();
  Instance();
}

void DevelopeManager::Init() { DevGUIRenderer::Init(); }

void DevelopeManager::Open() {
  // The pages must exist before the panel is shown.
  Init();
  DevGUIRenderer::ToggleVisible(true);
}

void DevelopeManager::Close() { DevGUIRenderer::ToggleVisible(false); }

void DevelopeManager::Toggle() { DevGUIRenderer::IsOpen() ? Close() : Open(); }

void DevelopeManager::InitIfNeed() {
  // The flag is set in the same step as it is read, so a second call starts no second routine.
  if (!std::exchange(Shared().Inited, true)) WaitUntilAllowed(DelayCallAction::Instance());
}

void DevelopeManager::LogCallback(const std::string& condition, const std::string&, LogLevel type) {
  if (type == LogLevel::Error && Z_SDK::Tools::IsDev() && Shared().OnLogCallback) {
    Shared().OnLogCallback("<color=red>" + condition + "</color>");
  }
}

void DevelopeManager::EditorCheatUpdate() {
  if (Input::KeyPressed(Key::Escape)) Instance();
  if (Z_SDK::Tools::Channel() == ChannelID::ZUD && SwipedUp()) Instance();
  // Every text event of the frame counts: two "." typed in one frame multiply the scale by four,
  // within the limits.
  for (const InputEvent& event : Input::Events()) {
    if (event.kind == InputEvent::Kind::Text) ChangeTimeScale(event.text);
  }
}

void DevelopeManager::Update() {
  if (Input::KeyPressed(Key::F1) && BuildSetting::IsDB()) Toggle();
}

bool DevelopeManager::WantsGui() const { return DevGUIRenderer::IsOpen(); }

void DevelopeManager::OnGui() { DevGUIRenderer::OnGUI(); }

}  // namespace Zelvik::Develope
