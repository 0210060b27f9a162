#include "engine/reflect/declare.h"
#include "levels/tower/tower_mission.h"

namespace Brisel1 {

/// Position 12. The elevator is sound from the fourth floor up, which is just as far as he can climb.
class Mission26 : public TowerMission {
 public:
  void Start() override {
    LightButtonsFrom(kLowestStop);
    TowerMission::Start();
  }

  void Btn_ElevatorButton(int Number) {
    if (Selected("BagM9Item1")) {
      TurnCover(kCoverOpen);
      SetFlag("M9PanelOpen");
      SetFlag("M9PanelClose");
    } else if (Index < kLowestStop || Number < kLowestStop) {
      Misfire("M9BadElevator");
    } else {
      Ride(Number);
    }
  }

 private:
  static constexpr int kLowestStop = 4;

  void Arrive() override {
    if (Index == kLowestStop) SetFlag("M12Four");
  }
};

COMPONENT(Mission26, TowerMission) { HANDLERS(Btn_ElevatorButton); }

}  // namespace Brisel1
