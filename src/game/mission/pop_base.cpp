/*
 * Connects the pop-up buttons to MissionManager, which keeps the opening order and calls Open and
 * Close back. Closing an item's pop-up also informs the bag.
 */
#include "game/mission/pop_base.h"

#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/mission/mission_manager.h"

namespace Brisel1 {

COMPONENT(PopBase, Component) {
  FIELDS(m_ShowBG);
  HANDLERS(Btn_Open, Btn_Close);
}
COMPONENT(BagPopBase, PopBase) { FIELDS(m_IsDelete); }

void PopBase::Start() {
  // OpenBagPop() has called Init with the item's name by now; this must not repeat it.
  if (!m_Init) Init({});
}

void PopBase::Btn_Open() { MissionManager::Instance().OpenPop(*this); }
void PopBase::Btn_Close() { MissionManager::Instance().ClosePop(); }

void PopBase::Open() {
  node().SetAsLastSibling();
  SetActive(true);
}

void BagPopBase::Init(const std::vector<std::string>& paramter) {
  PopBase::Init(paramter);
  if (!paramter.empty()) m_BagItemName = paramter.front();
}

void BagPopBase::Close() {
  PopBase::Close();
  if (m_BagItemName.empty()) return;
  if (!m_IsDelete) return Bag().CloseBagPop(m_BagItemName);
  Bag().DeleteItem(m_BagItemName);
  // Comes last, as it destroys the node that this object belongs to.
  MissionManager::Instance().DestroyBagPop(m_BagItemName);
}

}  // namespace Brisel1
