#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "levels/traffic/traffic_mission.h"

namespace Brisel1 {

/// Follows the bus along the flyover, by the events of the traffic's animation.
class M6AnimControl : public Component {
 public:
  int SpiderManIndex = 1;  ///< the place where the courier would cling to it now, from 1 to 4

  void AddIndex() {
    SpiderManIndex = SpiderManIndex % 4 + 1;
    LogInfo(fmt::format("SpiderManIndex      {}", SpiderManIndex));
  }
};

COMPONENT(M6AnimControl, Component) {
  FIELDS(SpiderManIndex);
  HANDLERS(AddIndex);
}

/// Position 17. The police watch the road, so the way out is up: in a gecko suit, and on by booster before
/// its suction cups give way.
class Mission6 : public TrafficMission {
 public:
  Ref<Node> MissionPanel;
  Ref<M6AnimControl> M6AnimIndex;
  std::vector<Ref<Image>> CarExhaust, BagItemNitrogen;
  Ref<Image> AllBtnMask;
  Ref<Node> Scooter;  ///< left behind
  Ref<Node> TargerPos;
  // For each of the four places: he clings, he sweats, he falls, he flies.
  std::vector<Ref<Image>> SpiderMan, SpiderManImage, SpiderManDrop;
  std::vector<Ref<Node>> SpiderFly;

  void Btn_Man() {
    if (!Use("BagM6Item2")) return TrafficMission::Btn_Man();
    Climb();
  }

  void Btn_SpriderMan() {
    if (Use(kBooster)) Succ();
  }

  void Btn_Car(int CarIndex) {
    if (!FitBooster()) return;
    WhichCar = CarIndex;
    Visiable(CarExhaust[CarIndex - 1]);
    DoFail("M6CarSpeedLimit");
  }

 private:
  Routine Climb() {
    Play(effect_ManSucces);
    SetFlag("SetBagM6Item2");
    StopScene();
    Swap(Man, Scooter);
    for (Image* booster : BagItemNitrogen) booster->hitTarget = false;
    Plant1->hitTarget = Plant2->hitTarget = false;
    AllBtnMask->hitTarget = true;

    place_ = M6AnimIndex->SpiderManIndex - 1;
    Enter(SpiderMan[place_]);
    co_await tween::Rotate(SpiderMan[place_], 50, 5s).SetEase(Ease::Linear);

    const Vec2 ground{-300, -600};
    LetGo();
    Enter(SpiderManDrop[place_]);
    Visiable(SpiderManDrop[place_]);
    Play(effect_ManDrop);
    co_await tween::MoveLocal(SpiderManDrop[place_], ground, 1.5s);
    DoFail("M6SpriderManDrop");
  }

  /// Ends the climb, one way or the other.
  void LetGo() const {
    BlockInput();
    tween::Pause(&SpiderMan[place_]->node());
    InVisiable(SpiderMan[place_]);
    SpiderManImage[place_]->SetEnabled(false);
  }

  void ShowSuccess() override { FlyOff(); }

  Routine FlyOff() {
    LetGo();
    Play(effect_FlyFire);
    Enter(SpiderFly[place_]);
    tween::MoveWorld(SpiderFly[place_], TargerPos->WorldPosition(), 1s);
    co_await 2s;
    Level::ShowSuccess();
  }

  Routine Tableau(std::string key) override {
    co_await TrafficMission::Tableau(key);
    if (key == "M6CarSpeedLimit") co_await GetFined();
    if (key == "M6SpriderManDrop") co_await HitGround();
  }

  Routine GetFined() {
    Swap(Man, FailAnim[kFined]);
    Play(effect_ManSurprise);
    DriveOff(WhichCar);
    co_await 2s;
  }

  Routine HitGround() {
    const Vec2 strength{80, 50};
    Play(effect_Impact);
    co_await tween::Shake(MissionPanel, strength, 1.5s).SetEase(Ease::Linear);
  }

  int WhichCar = 0;
  int place_ = 0;  ///< of the climb, from 0
};

COMPONENT(Mission6, TrafficMission) {
  FIELDS(MissionPanel, M6AnimIndex, CarExhaust, BagItemNitrogen, AllBtnMask, Scooter, TargerPos);
  FIELDS(SpiderMan, SpiderManImage, SpiderManDrop, SpiderFly);
  HANDLERS(Btn_Man, Btn_SpriderMan, Btn_Car);
}

}  // namespace Brisel1
