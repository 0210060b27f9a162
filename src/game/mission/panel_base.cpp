/*
 * Sends a close-up's open button through MissionManager, whose stack decides which panel closes
 * next.
 */
#include "game/mission/panel_base.h"

#include "engine/reflect/declare.h"
#include "game/mission/mission_manager.h"

namespace Brisel1 {

COMPONENT(PanelBase, Component) {
  FIELDS(m_IsDrakOpenClose);
  HANDLERS(Btn_Open);
}

void PanelBase::Btn_Open() { MissionManager::Instance().OpenPanel(*this); }

}  // namespace Brisel1
