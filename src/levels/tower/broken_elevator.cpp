#include "engine/reflect/declare.h"
#include "levels/tower/tower_mission.h"

namespace Brisel1 {

/// Position 21. The elevator needs a new wire; what it takes lies on the floors above, behind fire doors.
class Mission9 : public TowerMission {
 public:
  Ref<Image> FireDoor;
  Ref<Image> Spark;  ///< where the broken wire shorts
  Ref<Image> GetBagM9Item1, GetBagM9Item2, GetBagM9Item3;
  Ref<Image> ElevatorPanelMask;  ///< the grille over the wiring
  Ref<Image> BadBlueLine, BlueLine, RedLine;
  Ref<Image> GreenNumber, RedNumber;  ///< the lamp

  void Btn_FireDoor() {
    SetFlag(FireDoorFlag());
    FireDoor->SetEnabled(false);
    if (Index == kTopFloor) Succ();
  }

  void Btn_ElevatorButton(int Number) {
    if (Use(kScrewdriver)) {
      TurnCover(kCoverOpen);
      // The screwdriver is gone now, so nothing else could take the grille off.
      ReleaseMask();
      SetFlag("M9PanelOpen");
    } else if (Flag("SetBagM9Item2")) {
      Ride(Number);
    } else {
      Misfire(Flag("SetBagM9Item3") ? "M9WrongLine" : "M9BadElevator");
    }
  }

  void Btn_TakeUp() {
    if (Selected(kScrewdriver)) TurnCover(kCoverShut).OnComplete([this] { ReleaseMask(); });
  }

  void Btn_SetItem() {
    if (Use(kRightWire)) {
      Install(BlueLine, true);
      LightButtonsFrom(1);
      SetFlag("SetBagM9Item2");
      SetFlag("M9PanelClose");
    } else if (Use(kWrongWire)) {
      Install(RedLine, false);
      SetFlag("SetBagM9Item3");
    } else if (BadBlueLine->enabled()) {
      Remark(kNeedsWireText);
    }
  }

  /// Each lies on its floor whenever the bag does not hold it.
  void DrawPickUps() {
    GetBagM9Item1->SetEnabled(Index == 3 && !Holds(kScrewdriver));
    GetBagM9Item2->SetEnabled(Index == 2 && !Holds(kRightWire));
    GetBagM9Item3->SetEnabled(Index == 2 && !Holds(kWrongWire));
  }

 private:
  static constexpr const char* kScrewdriver = "BagM9Item1";
  static constexpr const char* kRightWire = "BagM9Item2";
  static constexpr const char* kWrongWire = "BagM9Item3";
  static constexpr const char* kNeedsWireText = "3102";

  std::string FireDoorFlag() const { return "FireDoorOpen" + std::to_string(Index); }

  void Arrive() override {
    FireDoor->SetEnabled(!Flag(FireDoorFlag()));
    DrawPickUps();
  }

  void ReleaseMask() { InVisiable(ElevatorPanelMask, false); }

  void Install(Image* wire, bool right) {
    BadBlueLine->SetEnabled(false);
    wire->SetEnabled(true);
    GreenNumber->SetEnabled(right);
    RedNumber->SetEnabled(!right);
    Spark->SetEnabled(!right);
    TurnCover(kCoverShut);
  }
};

COMPONENT(Mission9, TowerMission) {
  FIELDS(FireDoor, Spark, GetBagM9Item1, GetBagM9Item2, GetBagM9Item3, ElevatorPanelMask, BadBlueLine,
         BlueLine, RedLine, GreenNumber, RedNumber);
  HANDLERS(Btn_FireDoor, Btn_ElevatorButton, Btn_TakeUp, Btn_SetItem, DrawPickUps);
}

}  // namespace Brisel1
