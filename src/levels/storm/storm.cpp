#include "engine/animation/animator.h"
#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// The courier waits under an awning, and beyond it rages a thunderstorm.
class StormMission : public Level {
 public:
  Ref<Cat> ManUmbrella;  ///< takes his place when he walks off with the umbrella
  Ref<Image> Umbrella;   ///< over him while he waits
  Ref<Node> Load;        ///< in his hand when he walks off without it
  Ref<Node> FailNoUmbrella;
  Ref<Animator> Lightning;

  void LateUpdate() override {
    WaitTime -= Seconds(Time::Delta());
    if (WaitTime >= 0s || !IsThundery()) return;
    WaitTime = kThunderInterval;
    Play(effect_light);
    Lightning->Play();
  }

  virtual void Btn_Man() {
    if (Use("BagM3Item3")) {
      CompleteHint();
      SetFlag("PutBagM3Item3");
      Umbrella->SetEnabled(true);
    } else if (HandOver(Order())) {
      Umbrella->SetEnabled(false);
      Enter(Load);
      if (HasUmbrella()) Swap(Man, ManUmbrella);
      SetOff();
    }
  }

 protected:
  virtual std::string Order() const { return "BagM10Item10"; }
  virtual bool IsThundery() const = 0;
  /// He has been given the order.
  virtual void SetOff() = 0;

  static bool HasUmbrella() { return Flag("PutBagM3Item3"); }
  Cat* Walker() const { return HasUmbrella() ? ManUmbrella : Man; }

  Routine Deliver(Seconds duration) {
    Play(effect_ManSucces);
    co_await Walker()->CatRun({460, -65}, duration);
    Succ();
  }

  Routine Soaked() {
    co_await Man->CatRun({150, -65}, 2s);
    Play(effect_ManDisappoint);
    Swap(Man, FailNoUmbrella);
    co_await 1s;
  }

 private:
  static constexpr Seconds kThunderInterval = 10s;

  Seconds WaitTime = kThunderInterval;
};

COMPONENT(StormMission, Level) {
  FIELDS(ManUmbrella, Umbrella, Load, FailNoUmbrella, Lightning);
  HANDLERS(Btn_Man);
}

/// Position 3. It only rains, and the umbrella is enough.
class Mission23 : public StormMission {
  bool IsThundery() const override { return Man->node().active(); }

  void SetOff() override {
    if (!HasUmbrella()) return DoFail("M3NoUmbrella");
    Deliver(3s);
  }

  Routine Tableau(std::string) override { return Soaked(); }
};

COMPONENT(Mission23, StormMission) {}

/// Position 6. A gale takes every umbrella, so the weather itself has to change.
class Mission19 : public StormMission {
 public:
  Ref<Node> FailUmbrella, FailUmbrellaRect;
  Ref<Image> Wind;

 protected:
  static bool IsSunny() { return Flag("M3ChangeWeather"); }
  bool IsThundery() const override { return !IsSunny() && !IsFail(); }

  void SetOff() override {
    if (!IsSunny()) return DoFail(HasUmbrella() ? "M3Umbrella" : "M3NoUmbrella");
    SetOffInTheSun();
  }
  virtual void SetOffInTheSun() { Deliver(3s); }

  Routine Tableau(std::string key) override { return key == "M3Umbrella" ? BlownAway() : Soaked(); }

 private:
  Routine BlownAway() {
    co_await ManUmbrella->CatRun({140, -65}, 2s);
    Play(effect_wind);
    Swap(ManUmbrella, FailUmbrella);
    Visiable(Wind);
    tween::Move(Wind, {115, 260}, 1s).SetLoops(2, LoopType::Yoyo);
    tween::Rotate(FailUmbrellaRect, 45, 1s).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    co_await 2s;
  }
};

COMPONENT(Mission19, StormMission) { FIELDS(FailUmbrella, FailUmbrellaRect, Wind); }

/// Position 8. The same gale, but the order is ice cream, and the sun that follows is hot.
class Mission3 : public Mission19 {
 public:
  Ref<Node> FailMelt;
  Ref<Image> IceBox, IceShovel;
  SpritePtr IceBox1, IceBox2;  ///< full and shut; while the ice goes in

  void Btn_Man() override {
    if (!Use("BagM3Item1")) return Mission19::Btn_Man();
    CompleteHint();
    SetFlag("PutBagM3Item1");
    FillIceBox();
  }

 private:
  std::string Order() const override { return "BagM3Item4"; }

  void SetOff() override {
    IceBox->SetEnabled(false);
    Mission19::SetOff();
  }

  void SetOffInTheSun() override {
    if (!Flag("PutBagM3Item1")) return DoFail("M3IceMelt");
    Deliver(2.5s);
  }

  Routine Tableau(std::string key) override {
    return key == "M3IceMelt" ? Melted() : Mission19::Tableau(key);
  }

  Routine FillIceBox() {
    IceBox->sprite = IceBox2;
    co_await Pulse(IceShovel, 0.5s);
    IceBox->sprite = IceBox1;
  }

  Routine Melted() {
    co_await Walker()->CatRun({100, -65}, 1.7s);
    Play(effect_ManSurprise);
    Swap(Walker(), FailMelt);
    co_await 1s;
  }
};

COMPONENT(Mission3, Mission19) { FIELDS(FailMelt, IceBox, IceShovel, IceBox1, IceBox2); }

}  // namespace Brisel1
