/*
 * Runs the traffic jam: a clock that ends in a fail, and taps on the courier and the plants that
 * can bring one sooner. Each fail is named by a key, and Tableau freezes the scene and picks what
 * to play by that key. Whatever else a scene needs, such as the tapped plant, is stored before
 * DoFail is called.
 */
#include "levels/traffic/traffic_mission.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(TrafficMission, Level) {
  FIELDS(Panel, CarWheels, Car1, Car2, CarLight, Pointer1, Pointer2, Plant1, Plant2, FailAnim, FailPic);
  FIELDS(Chat1, Chat2);
  HANDLERS(Btn_Man, Btn_Plant);
}

namespace {

constexpr int kHonksTooMany = 3;
constexpr const char* kCarWontMoveText = "1910";

}  // namespace

void TrafficMission::Start() {
  // They pulse as the contents of any other bubble do.
  ChatCover = Chat1;
  ChatContent = Chat2;
  Spin(CarWheels, -3);
  RunClock();
}

Routine TrafficMission::RunClock() {
  co_await OpeningPulse();
  const auto turn = [](Node* hand) {
    return tween::Rotate(hand, -360, 30s, tween::Turn::Full).SetEase(Ease::Linear);
  };
  turn(Pointer1);
  // Only the second hand is awaited, so both turn together and time runs out after one full circle
  // of 30 seconds. StopScene pauses them, which also holds back the fail below.
  co_await turn(Pointer2);
  DoFail("M6TimeOut");
}

void TrafficMission::StopScene() const {
  Panel->Stop();
  tween::Pause(Pointer1);
  tween::Pause(Pointer2);
  Halt(CarWheels);
}

void TrafficMission::Btn_Man() {
  if (Use(kBooster)) return DoFail("M6BatteryCarSpeedLimit");
  Honk();
}

void TrafficMission::Honk() {
  PulseHint();
  Play(effect_MotorHonk);
  tween::Complete(CarLight);
  Pulse(CarLight, 0.3s);
  // Testing for equality makes the third honk fail once; a later one would not fail again.
  if (++FailIndex == kHonksTooMany) DoFail("M6Honk");
}

void TrafficMission::Btn_Plant(int index) {
  plant = index;
  DoFail("M6Plant");
}

bool TrafficMission::FitBooster() const {
  if (Use(kBooster)) return true;
  Remark(kCarWontMoveText);
  return false;
}

Routine TrafficMission::DriveOff(int index) {
  const Ref<Node> car = index == 1 ? Car1 : Car2;
  const Vec2 exit = index == 1 ? Vec2{630, -234} : Vec2{600, -165};
  // A second booster on a leaving car would count it twice.
  car->GetComponent<Image>()->hitTarget = false;
  Play(effect_CarStart);
  co_await tween::Move(car, exit, 1.5s);
  Leave(car);
}

Routine TrafficMission::Tableau(std::string key) {
  StopScene();
  if (key == "M6Honk") co_await WakeNeighbour();
  if (key == "M6Plant") co_await BreakPlant();
  if (key == "M6BatteryCarSpeedLimit") co_await Crash();
}

Routine TrafficMission::WakeNeighbour() {
  Play(effect_bigmom);
  Gasp();
  Swap(Man, FailAnim[kStartled]);
  Enter(FailAnim[kNeighbour]);
  co_await 1s;
}

Routine TrafficMission::BreakPlant() {
  const Ref<Image> pot = plant == 1 ? Plant1 : Plant2;
  const Vec2 carRoof{187, -170};
  co_await tween::Move(pot, carRoof, 1s);
  Play(effect_PlantBreak);
  Gasp();
  InVisiable(pot);
  Swap(Man, FailAnim[kStartled]);
  // Plant 1 shows pieces 1 to 4 and plant 2 shows 3 to 6, so `FailPic` needs at least seven
  // entries.
  const int first = plant == 1 ? 1 : 3;
  for (int piece = first; piece < first + 4; ++piece) Visiable(FailPic[piece]);
  co_await 1.5s;
}

Routine TrafficMission::Crash() {
  Play(effect_Impact, effect_ManSurprise);
  Swap(Man, FailAnim[kCrashed]);
  co_await 1s;
}

}  // namespace Brisel1
