/*
 * Collects the indices of the tapped triggers as text and opens on a match; a wrong text of full
 * length is cleared while the triggers blink.
 */
#include "game/locks/code_pad.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Brisel1 {

COMPONENT(LockClickBase, LockBase) { FIELDS(m_Key, m_Lamps); }

void LockClickBase::Btn_TriggerClick(int index) {
  m_MyKey += std::to_string(index);
  if (m_MyKey == m_Key) {
    LockOpen();
  } else if (m_MyKey.size() >= m_Key.size()) {
    Refuse();
  }
  for (std::size_t i = 0; i < m_Lamps.size(); ++i) m_Lamps[i]->SetActive(i < m_MyKey.size());
}

void LockClickBase::Refuse() {
  m_MyKey.clear();
  for (const Ref<Image>& trigger : m_Triggers) {
    trigger->hitTarget = false;
    // Four loops of 0.1 s block taps for 0.4 s; a skip may open the lock meanwhile.
    tween::Tint(trigger, kBlack, 0.1s).SetLoops(4, LoopType::Yoyo).OwnedBy(*this).OnComplete([this, trigger] {
      trigger->hitTarget = !m_LockOpend;
    });
  }
}

}  // namespace Brisel1
