/*
 * Holds what the locks share. The first Init ties each trigger's click to its index and lets the
 * subclass set up its puzzle; when the subclass finds its state right it calls LockOpen, which
 * applies the configured effects once.
 */
#include "game/locks/lock_base.h"

#include <utility>

#include "engine/reflect/declare.h"
#include "engine/ui/button.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/extension.h"

namespace Brisel1 {

COMPONENT(LockBase, BagPopBase) {
  FIELDS(m_Step, m_Triggers, m_OperationName, m_CompleteClose, m_RayCast, m_InRayCast, m_Visiable,
         m_InVisiable, UseEvents);
  NAMES_OF("item", m_DeleteItemNames, m_GetItemNames);
  NAMES_OF("sound", m_OpenSound);
  HANDLERS(LockOpen, Btn_TriggerClick);
}

void LockBase::Init(const std::vector<std::string>& itemName) {
  // Read before the base call, which may change m_Init.
  const bool again = m_Init;
  BagPopBase::Init(itemName);
  if (again) return;
  for (int index = 0; index < std::ssize(m_Triggers); ++index) {
    Button& button = m_Triggers[index]->node().GetOrAddComponent<Button>();
    // The index is captured by value: three triggers report 0, 1 and 2.
    button.onClick.AddListener([lock = Ref(this), index] { lock->Btn_TriggerClick(index); });
  }
  // Later calls return before this, so a half-solved puzzle keeps its state.
  SetUp();
}

// The flag is set before the effects run, so an event that leads back here cannot hand out the
// items twice.
void LockBase::LockOpen() {
  // A skip can come while the last move is still under way.
  if (std::exchange(m_LockOpend, true)) return;

  for (const std::string& name : m_DeleteItemNames) Bag().DeleteItem(name);
  for (const std::string& name : m_GetItemNames) Bag().GetItem(GameDataManager::GetItemInfo(name), true);
  // Comes before the two lists of tap targets, so a trigger that is also in m_RayCast takes taps
  // again after opening.
  for (const Ref<Image>& trigger : m_Triggers) trigger->hitTarget = false;
  for (const Ref<Image>& image : m_Visiable) Visiable(image);
  for (const Ref<Image>& image : m_InVisiable) InVisiable(image);
  for (const Ref<Image>& image : m_RayCast) image->hitTarget = true;
  for (const Ref<Image>& image : m_InRayCast) image->hitTarget = false;
  for (const EventTrigger& event : UseEvents) event.Invoke();

  if (!m_DeleteItemNames.empty()) Play(effect_use);
  if (!m_GetItemNames.empty()) Play(effect_pickup);
  if (!m_OperationName.empty()) GameDataManager::SetOperation(m_OperationName);
  if (m_CompleteClose) MissionManager::Instance().ClosePop();
  if (!m_OpenSound.empty()) SoundManager::Instance().PlayEffect(m_OpenSound);
}

}  // namespace Brisel1
