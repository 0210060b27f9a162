/*
 * Small components that turn being enabled or tapped into a call on the shared UIRoot or
 * SoundManager, passing on the name stored in their field.
 */
#include "game/widgets/cues.h"

#include "engine/reflect/declare.h"
#include "game/sound/sound_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(ComponentEnableShowTop, Component) { NAMES_OF("text", m_TextID); }
COMPONENT(ShowTop, Component) { NAMES_OF("text", m_TextID); }
COMPONENT(ComponentSound, Component) { NAMES_OF("sound", m_SoundName); }

// The string overload is called, so the field holds a text id that UIRoot looks up.
void ComponentEnableShowTop::OnEnable() { UIRoot::Instance().ShowTop(m_TextID); }
void ShowTop::OnPointerClick(const PointerEvent& /*event*/) { UIRoot::Instance().ShowTop(m_TextID); }

void ComponentSound::OnPointerClick(const PointerEvent& /*event*/) {
  SoundManager::Instance().PlayEffect(m_SoundName);
}

}  // namespace Brisel1
