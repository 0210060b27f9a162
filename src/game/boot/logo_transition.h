#pragma once

#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The logo that fades in, shines and gives way to the title.
class LogoTransition : public WindowBase {
 public:
  static LogoTransition& OpenLogoTransition();

  Ref<Shine> m_shiny;
  Ref<Image> m_LogoImage;
  bool IsGoStartWindow = false;
  bool IsShinyPlay = false;

  void Start() override { Run(); }

 private:
  Routine Run();
};

}  // namespace Brisel1
