#include "levels/gate/porter_mission.h"

#include "engine/reflect/declare.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(PorterMission, Level) {
  FIELDS(Porter, PorterStop, PorterAngry);
  HANDLERS(Btn_Remark);
}

void PorterMission::OnCreate() { Man->m_Image->alphaHitThreshold = 0.1f; }

void PorterMission::Btn_Remark(int textId) { UIRoot::Instance().ShowTop(std::to_string(textId)); }

bool PorterMission::StopMan() {
  if (HandsUp) return false;
  HandsUp = true;
  ++AngryClick;
  ShowPorter(PorterStop);
  After(*this, 1s, [this] {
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
