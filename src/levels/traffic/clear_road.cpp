/*
 * Sends a car away for each booster fitted and succeeds once two have left, after which the
 * courier rides off before the base class shows the success.
 */
#include "engine/reflect/declare.h"
#include "levels/traffic/traffic_mission.h"

namespace Brisel1 {

/// Position 9. A booster on each car clears the road.
class Mission25 : public TrafficMission {
 public:
  void Btn_Car(int CarIndex) {
    if (FitBooster()) SendAway(CarIndex);
  }

 private:
  Routine SendAway(int index) {
    co_await DriveOff(index);
    SetFlag(index == 1 ? "M9Car1Go" : "M9Car2Go");
    // Counted only after the drive has ended, so success waits until the second car is out of the
    // picture.
    if (++CarAway > 1) Succ();
  }

  void ShowSuccess() override { RideOff(); }

  Routine RideOff() {
    const Vec2 exit{530, -183};
    BlockInput();
    Play(effect_Motor);
    Man->ChangeSprite("courier_ride");
    co_await tween::Move(Man, exit, 3s);
    Level::ShowSuccess();
  }

  void Gasp() const override { Play(effect_ManSurprise); }

  Routine Tableau(std::string key) override {
    if (key == "M6TimeOut") Play(effect_ManDisappoint);
    return TrafficMission::Tableau(key);
  }

  int CarAway = 0;
};

COMPONENT(Mission25, TrafficMission) { HANDLERS(Btn_Car); }

}  // namespace Brisel1
