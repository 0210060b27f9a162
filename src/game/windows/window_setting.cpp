/*
 * Toggles sound and switches language. Each handler changes the shared setting first and then
 * redraws through RefreshOptions; the window keeps no copy of either setting.
 */
#include "game/windows/window_setting.h"

#include "engine/reflect/declare.h"
#include "game/sound/sound_manager.h"
#include "game/windows/options.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_start.h"

namespace Brisel1 {

COMPONENT(Window_Setting, WindowBase) {
  FIELDS(m_Sound, m_LanguageText, m_SoundSprites);
  HANDLERS(Btn_SoundClick, Btn_LanguageClick);
}

void Window_Setting::Open() {
  WindowBase::Open();
  RefreshOptions();
}

void Window_Setting::Btn_SoundClick() {
  SoundManager::Instance().ToggleSound();
  RefreshOptions();
}

void Window_Setting::Btn_LanguageClick() {
  SwitchLanguage();
  RefreshOptions();
}

// GetWindow gives null if the title was never opened, and then only this window is redrawn. The
// title's RefreshOptions does not call back here.
void Window_Setting::RefreshOptions() {
  ShowOptions(*m_Sound, m_SoundSprites, *m_LanguageText);
  // The title shows through, with the same two switches.
  if (auto* title = WindowManager::Instance().GetWindow<Window_Start>(WindowName::Window_Start))
    title->RefreshOptions();
}

}  // namespace Brisel1
