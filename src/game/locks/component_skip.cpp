/*
 * Shows the bag's offer to skip a lock that is still shut, and withdraws it once the lock opens.
 */
#include "game/locks/component_skip.h"

#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "game/bag/window_bag.h"

namespace Brisel1 {

COMPONENT(ComponentSkip, Component) { FIELDS(m_SkipID, m_Consume); }

void ComponentSkip::OnEnable() {
  if (m_Lock->m_LockOpend) return;
  bag_ = Bag();
  // Captures copies of the id and the lock reference, not this component.
  bag_->ShowSkip(m_Consume, m_SkipID, [id = m_SkipID, lock = m_Lock] {
    Preferences::SetInt(id, 1);
    lock->LockOpen();
  });
}

void ComponentSkip::Update() {
  if (m_Lock->m_LockOpend) SetEnabled(false);
}

void ComponentSkip::OnDisable() {
  if (bag_.IsAlive()) bag_->HideSkip();
}

}  // namespace Brisel1
