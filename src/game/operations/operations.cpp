/*
 * Turns taps into operations that complete at once, without a sequence. OperationClick needs the
 * right item but leaves the bag and the flags alone, while OperationGet also exchanges items and
 * marks itself done. OperationItem puts a condition check in front of that.
 */
#include "game/operations/operations.h"

#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/ui/extension.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(OperationClick, OperationBase) {
  NAMES_OF("text", m_CantDoTopText);
  NAMES_OF("item", m_SelectItemTipName);
  OPTIONAL_FIELDS(m_showHideImage);
}
COMPONENT(OperationGet, OperationBase) {}
COMPONENT(OperationItem, OperationGet) {}

void OperationClick::OnPointerClick(const PointerEvent&) {
  if (HasNeededItem()) return CompleteTween();
  if (!m_CantDoTopText.empty() && (m_SelectItemTipName.empty() || Bag().IsSelect(m_SelectItemTipName))) {
    UIRoot::Instance().ShowTop(m_CantDoTopText);
  }
  if (!m_showHideImage) return;
  Visiable(m_showHideImage);
  // A new wrong tap restarts the wait: taps at 0 s and 3 s hide the image at 7 s, not at 4 s.
  hiding_.Stop();
  hiding_ = After(*this, 4s, [this] { InVisiable(m_showHideImage); });
}

void OperationGet::OnPointerClick(const PointerEvent&) {
  if (!AcceptTap()) return;
  ExchangeItems();
  // The completion event is raised before the flag is set and while the selection still stands.
  CompleteTween();
  MarkDone();
}

void OperationItem::OnPointerClick(const PointerEvent& event) {
  if (!m_Condition.empty() && !GameDataManager::GetOperation(m_Condition)) {
    // The mission's handler is found by this string, so renaming DoFail means changing it here
    // too.
    MissionManager::Instance().m_MissionNow->node().SendMessage("DoFail", m_OperationName);
  }
  OperationGet::OnPointerClick(event);
}

}  // namespace Brisel1
