/*
 * Counts the taps a porter turns away, and ignores further ones during the second his hand is up.
 */
#include "levels/gate/porter_mission.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(PorterMission, Level) { FIELDS(Porter, PorterStop, PorterAngry); }

void PorterMission::OnCreate() { TapFigureOnly(Man->m_Image); }

bool PorterMission::StopMan() {
  if (HandsUp) return false;
  HandsUp = true;
  ++AngryClick;
  ShowPorter(PorterStop);
  After(*this, 1s, [this] {
    // A fail may have put up another pose during that second, and it must stay.
    if (IsDecided()) return;
    HandsUp = false;
    ShowPorter(Porter);
  });
  return true;
}

void PorterMission::ShowPorter(Image* pose) const {
  for (Image* other : {Porter, PorterStop, PorterAngry}) InVisiable(other);
  Visiable(pose);
}

}  // namespace Brisel1
