/*
 * Puts a window last among its siblings when it opens, so that it lies over them, and closes it
 * with the button sound.
 */
#include "game/windows/window_base.h"

#include "engine/reflect/declare.h"
#include "game/sound/sound_manager.h"

namespace Brisel1 {

ENUM(Depth, Down, Mid, Top);
COMPONENT(WindowBase, Component) {
  FIELDS(m_Depth);
  HANDLERS(Btn_CloseWindow);
}

void WindowBase::Open() {
  SetActive(true);
  node().SetAsLastSibling();
}

void WindowBase::Btn_CloseWindow() {
  Play(effect_button);
  Close();
}

}  // namespace Brisel1
