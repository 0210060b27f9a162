/*
 * Shows the packaged logo and leads over to the title. `OpenLogoTransition` creates it, and `Run`
 * fades it in, plays the shine and then waits until `IsGoStartWindow` is set from outside before
 * it fades out and opens the title window.
 */
#include "game/boot/logo_transition.h"

#include "engine/assets/resources.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_manager.h"

namespace Brisel1 {

COMPONENT(LogoTransition, WindowBase) { FIELDS(m_shiny, m_LogoImage); }

LogoTransition& LogoTransition::OpenLogoTransition() {
  const TemplatePtr prefab = Resources::LoadTemplate("StartRes/Prefabs/LogoTransition");
  if (!prefab) throw std::runtime_error("The packaged logo is missing or damaged");
  // Created without a parent at first, because the panel it belongs in depends on `m_Depth`, which
  // is read from the instance.
  auto& logo = Spawn<LogoTransition>(*prefab, nullptr);
  logo.node().SetParent(&UIRoot::Instance().WindowPanel(logo.m_Depth));
  logo.Open();
  return logo;
}

Routine LogoTransition::Run() {
  co_await tween::Fade(m_LogoImage, 1, 1s);
  co_await m_shiny->Play();
  IsShinyPlay = true;
  while (!IsGoStartWindow) co_await NextFrame{};
  co_await 0.8s;
  co_await tween::Fade(m_LogoImage, 0, 1s);
  WindowManager::Instance().OpenWindow(WindowName::Window_Start);
  node().Destroy();
}

}  // namespace Brisel1
