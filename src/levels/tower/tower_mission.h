#pragma once

#include "game/mission/pop_base.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// The customer lives on the top floor. The courier's legs last three flights, and the elevator is unwell.
class TowerMission : public Level {
 public:
  Ref<Node> Panel;  ///< the whole scene
  Ref<Image> BlackMask;
  std::vector<Ref<Node>> ManFailAnim;
  Ref<Node> ManTired, Customer;
  Ref<Image> ManInElevator, DoorLeft, DoorRight;
  Ref<Node> Plunge, Crash;  ///< the two pictures of the elevator's fall
  /// Strips of all floors that scroll behind a slit: the landing's own, and the elevator's display.
  std::vector<Ref<Node>> m_ContentTrans;
  float m_ItemSpace = 60;  ///< one floor of those strips
  Ref<PopBase> PopElevator;
  Ref<Node> ElevatorPanel;  ///< the cover that carries the floor buttons
  std::vector<Ref<Text>> ElevatorNumber;

  int Index = 1;        ///< the floor he is on
  int TiredNumber = 0;  ///< the flights he has climbed

  void Start() override;

  void Btn_Man();
  void Btn_OpenDoor() { SetFlag("M9OpenDoor"); }
  Routine Btn_UpFloor();

 protected:
  static constexpr int kTopFloor = 12;
  static constexpr float kCoverOpen = 70, kCoverShut = 0;  // degrees

  /// He has reached floor `Index`, and is still on his feet.
  virtual void Arrive() = 0;

  void LightButtonsFrom(int floor);
  Tween TurnCover(float degrees);
  Routine Ride(int floor);
  /// A floor button that should have been left alone.
  void Misfire(const std::string& key);

 private:
  bool InElevator() const { return ManInElevator->node().active(); }
  float HeightOf(int floor) const { return m_ItemSpace * static_cast<float>(floor - 1); }

  /// The elevator's doors are shut while it moves, and open while it stands.
  void ShutDoors(bool shut);
  Tween FadeMask(float alpha, Seconds duration);
  Routine LiftMask();
  Routine Board();
  void ScrollToFloor();
  void JudgeFloor();

  Routine Tableau(std::string key) override;
  Routine Collapse();
  Routine Fall(bool wrongWire);
  void ShowSuccess() override;
};

}  // namespace Brisel1
