/*
 * Takes the courier between floors by stairs or elevator, judges each floor he reaches and plays
 * the scenes that end the mission. Both ways of travel darken the scene, change `Index`, scroll
 * the strips and then call JudgeFloor. `Index` has to change first, because the scrolling and the
 * judging both read it. BlackMask stays a hit target until LiftMask has faded it out.
 */
#include "levels/tower/tower_mission.h"

#include <span>

#include "engine/reflect/declare.h"

namespace Brisel1 {
namespace {

constexpr Vec2 kByTheStairs{-200, -80}, kByTheElevator{200, -80};
constexpr int kFlightsInHisLegs = 3;
constexpr std::size_t kTiredPose = 5;

}  // namespace

COMPONENT(TowerMission, Level) {
  FIELDS(Panel, BlackMask, ManFailAnim, ManTired, Customer, ManInElevator, DoorLeft, DoorRight, Plunge, Crash,
         m_ContentTrans, m_ItemSpace, PopElevator, ElevatorPanel, ElevatorNumber);
  HANDLERS(Btn_Man, Btn_OpenDoor, Btn_UpFloor);
}

void TowerMission::Start() {
  ScrollToFloor();
  TapFigureOnly(ManAnim);
  OpeningPulse();
}

void TowerMission::Btn_Man() {
  PulseHint().OnComplete([this] { FreeInput(); });
}

Routine TowerMission::Btn_UpFloor() {
  BlackMask->hitTarget = true;
  co_await FadeMask(1, 0.5s);
  ++TiredNumber;
  ++Index;
  ScrollToFloor();
  JudgeFloor();
  if (InElevator()) {
    // Board left him on the elevator's side, so he is put back by the stairs while the scene is
    // still dark.
    Man->SetPos(kByTheStairs);
    Swap(ManInElevator, ManAnim);
  }
  LiftMask();
}

Routine TowerMission::Ride(int floor) {
  PopElevator->Btn_Close();
  Index = floor;
  BlackMask->hitTarget = true;
  if (!InElevator()) co_await Board();
  ShutDoors(true);
  co_await FadeMask(1, 0.5s);
  ScrollToFloor();
  JudgeFloor();
  co_await LiftMask();
  if (!IsFail()) ShutDoors(false);
}

void TowerMission::Misfire(const std::string& key) {
  DoFail(key);
  PopElevator->Btn_Close();
}

void TowerMission::LightButtonsFrom(int floor) {
  // Entry 0 belongs to floor 1, so starting at floor 4 skips three entries; `floor` must be at
  // least 1.
  for (const Ref<Text>& number : std::span(ElevatorNumber).subspan(floor - 1)) number->color = {0, 1, 0, 1};
}

Tween TowerMission::TurnCover(float degrees) {
  tween::Complete(ElevatorPanel);
  return tween::Rotate(ElevatorPanel, degrees, 0.5s);
}

void TowerMission::ShutDoors(bool shut) {
  DoorLeft->SetEnabled(shut);
  DoorRight->SetEnabled(shut);
}

Tween TowerMission::FadeMask(float alpha, Seconds duration) {
  return tween::Fade(BlackMask, alpha, duration).SetEase(Ease::Linear);
}

Routine TowerMission::LiftMask() {
  co_await FadeMask(0, 0.5s);
  BlackMask->hitTarget = false;
}

Routine TowerMission::Board() {
  co_await Man->CatRun(kByTheElevator, 1s);
  Leave(ManTired);
  Swap(ManAnim, ManInElevator);
}

void TowerMission::ScrollToFloor() {
  for (const Ref<Node>& strip : m_ContentTrans) tween::MoveY(strip, HeightOf(Index), 0.1s);
}

void TowerMission::JudgeFloor() {
  // A ride leaves `TiredNumber` alone, so flights add up between rides: the tired pose shows from
  // the second, and the fourth fails before Arrive or Succ can run.
  if (TiredNumber > 1) ManAnim->sprite = ManAnimSprites.at(kTiredPose);
  if (TiredNumber > kFlightsInHisLegs) return DoFail("M9Tired");
  Arrive();
  if (Index == kTopFloor) Succ();
}

Routine TowerMission::Tableau(std::string key) {
  return key == "M9Tired" ? Collapse() : Fall(key == "M9WrongLine");
}

Routine TowerMission::Collapse() {
  co_await 1s;
  Play(effect_ManStairsTired);
  Leave(ManTired);
  Swap(ManAnim, ManFailAnim.at(0));
  co_await 1s;
}

Routine TowerMission::Fall(bool wrongWire) {
  if (!InElevator()) {
    co_await Board();
    co_await 0.5s;
  }
  ShutDoors(true);

  // From the ground floor there is nowhere to fall, so it takes a run-up.
  const Ref<Node> display = m_ContentTrans.at(1);
  // Taken before `Index` changes, since the easing and the wait below depend on where he started.
  const bool rises = Index == 1;
  if (rises) {
    Index = 2;
    co_await tween::MoveY(display, HeightOf(Index), 0.5s);
  }
  Swap(ManInElevator, Plunge);
  tween::MoveY(display, HeightOf(1), 0.2s).SetEase(wrongWire && !rises ? Ease::OutQuad : Ease::Linear);
  // The wait grows with the height: floor 5 gives 0.2 × 5 = 1 second, while the run-up from floor
  // 1 to 2 gives 0.2 × (2 - 1) = 0.2.
  co_await (0.2s * (rises ? Index - 1 : Index));

  Play(effect_Impact, effect_ManDrop);
  Enter(Crash);
  const Vec2 strength = wrongWire ? Vec2{80, 50} : Vec2{30, 30};
  co_await tween::Shake(Panel, strength, 1.5s).SetEase(Ease::Linear);
  co_await FadeMask(1, 1s);
}

void TowerMission::ShowSuccess() {
  Enter(Customer);
  BlockInput();
  After(*this, 1.5s, [this] { Level::ShowSuccess(); });
}

}  // namespace Brisel1
