#include <algorithm>

#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// Position 16. A long walk through the desert, during which the player keeps the courier shaded and watered.
class Mission5 : public Level {
 public:
  Ref<PlayFrameBySprites> ManSprites;
  Ref<Node> M5BG;  ///< the landscape with all that stands in it, the courier too
  Ref<Image> Sun, ManTiredShadow, Umbrella, ShadowImage;
  std::vector<Ref<Image>> ManAnimItem;  ///< what goes with him while he is on his feet
  Ref<Node> ManFailUmbrella, ManFailNoUmbrella;
  Ref<Image> FailUmbrella, FailShadow;
  Ref<Image> WaterImage;
  Ref<Node> WaterCount;
  Ref<Node> Drinking;  ///< his pose while he drinks on the spot

  void LateUpdate() override {
    if (!IsRun || IsDecided()) return;
    WaterBar -= Time::Delta() * WaterSpeed;
    const float WaterNowTargetValue = WaterBar / kFull;
    WaterImage->fillAmount = Lerp(WaterImage->fillAmount, WaterNowTargetValue, speed);
    if (WaterBar < kDry) return Collapse();
    PlayTime -= Seconds(Time::Delta());
    if (PlayTime < 0s) Pant();
  }

  void Btn_Man() {
    CompleteHint();
    if (Use("BagM5Item3")) return Drink();
    if (IsRun) {
      if (Use("BagM5Item2")) OpenUmbrella();
    } else if (Use("BagM5Item1")) {
      SetOff();
    } else {
      if (Selected("BagM5Item2")) Remark(kNotYetText);
      PulseHint();
    }
  }

  /// The cooler gives a bottle at every tap; the tip asks for three.
  void Btn_AddWater() {
    if (++WaterNumber >= kBottles) SetFlag("GetBagM5Item3");
  }

 private:
  // Three bottles last the walk in the shade, but not in the sun.
  static constexpr int kBottles = 3;
  static constexpr Seconds kGulp = 1s;
  static constexpr float kFull = 10, kDry = 0.1f, kBottle = 3;
  static constexpr float kThirstInSun = 1.8f, kThirstInShade = 1.3f;  ///< per second
  static constexpr float speed = 0.5f;                                ///< of the bar: its gap, per frame
  static constexpr Seconds kPantInterval = 2s;
  static constexpr const char* kNotYetText = "2610";

  /// The input stays open on the way.
  Routine SetOff() {
    StopDrinking();
    Play(effect_ManSucces);
    Pant();
    SetFlag("UseBagM5Item1");
    IsRun = true;
    Visiable(ManTiredShadow);
    Enter(WaterCount);
    tween::Move(M5BG, {-160, 0}, 10s);
    WalkOut({500, -86}, 12s);
    co_await 3s;
    Pulse(Sun, 1s, 0.3f).SetEase(Ease::Linear);
  }

  void Pant() {
    Play(effect_ManTired);
    PlayTime = kPantInterval;
  }

  void Drink() {
    Play(effect_DrinkWater);
    WaterBar = std::min(WaterBar + kBottle, kFull);
    if (!IsRun) DrinkOnTheSpot();
  }

  /// Before the walk the bar is full and out of sight, so what becomes of the bottle must show on him.
  Routine DrinkOnTheSpot() {
    const int gulp = ++Gulps;
    if (!Drinking->active()) Swap(ManAnim, Drinking);
    co_await kGulp;
    if (gulp == Gulps) StopDrinking();
  }

  void StopDrinking() {
    if (Drinking->active()) Swap(Drinking, ManAnim);
  }

  void OpenUmbrella() {
    SetFlag("UseBagM5Item2");
    Visiable(Umbrella);
    Visiable(ShadowImage);
    InVisiable(ManTiredShadow);
    // The walk in the shade follows his two still poses.
    ManSprites->m_SpriteList.assign(ManAnimSprites.begin() + 2, ManAnimSprites.end());
    WaterSpeed = kThirstInShade;
  }

  void Collapse() {
    WaterImage->fillAmount = WaterBar = 0;
    Man->RunStop();
    DoFail(Flag("UseBagM5Item2") ? "M5NoWater" : "M5NoUmbrella");
  }

  Routine Tableau(std::string key) override {
    Play(effect_fall);
    InVisiable(ManTiredShadow);
    ManAnim->SetEnabled(false);
    for (Image* item : ManAnimItem) item->SetEnabled(false);
    if (key == "M5NoWater") {
      Enter(ManFailUmbrella);
      Visiable(FailUmbrella);
      Visiable(FailShadow);
    } else {
      Enter(ManFailNoUmbrella);
    }
    KeepInView();
    co_await 1s;
  }

  /// On his last steps he is half off the screen.
  void KeepInView() {
    constexpr float kRightmost = 180;
    const float x = Man->node().position.x;
    if (M5BG->position.x + x <= kRightmost) return;
    tween::Pause(M5BG);
    tween::MoveX(M5BG, kRightmost - x, 0.3s);
  }

  float WaterBar = kFull;
  float WaterSpeed = kThirstInSun;
  Seconds PlayTime = kPantInterval;
  bool IsRun = false;
  int WaterNumber = 0;
  int Gulps = 0;  ///< bottles drunk on the spot, so that only the last one ends his drinking
};

COMPONENT(Mission5, Level) {
  FIELDS(ManSprites, M5BG, Sun, ManTiredShadow, Umbrella, ShadowImage, ManAnimItem, ManFailUmbrella,
         ManFailNoUmbrella, FailUmbrella, FailShadow, WaterImage, WaterCount, Drinking);
  HANDLERS(Btn_Man, Btn_AddWater);
}

}  // namespace Brisel1
