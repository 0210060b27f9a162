#include <algorithm>

#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/operations/operations.h"
#include "levels/common/level.h"

namespace Brisel1 {

namespace {

constexpr const char* kRind = "BagM2Item1";
constexpr const char* kOrder = "BagM2Item2";
constexpr const char* kKnife = "BagM2Item3";
constexpr const char* kYellow = "BagM2Item4";
/// A proper helmet at position 2, and a whole watermelon at position 7.
constexpr const char* kGreen = "BagM2Item5";

/// `Give`, with `look` in place of the item table's picture unless it is empty.
void GiveAs(const std::string& item, const SpritePtr& look) {
  std::optional<ItemInfo> info = GameDataManager::GetItemInfo(item);
  if (info && look) info->m_Sprite = look;
  Bag().GetItem(info, true);
}

}  // namespace

/// A pick-up that keeps its picture in the bag, whatever the item table says.
class OperationGetAsShown : public OperationGet {
 public:
  void OnPointerClick(const PointerEvent&) override {
    for (const std::string& item : m_GetItemNames) GiveAs(item, node().GetComponent<Image>()->sprite);
    CompleteTween();
    MarkDone();
  }
};

COMPONENT(OperationGetAsShown, OperationGet) {}

/// Something that the courier can wear.
struct Headwear {
  std::string item;
  SpritePtr look;          ///< in the bag, where the item table's picture is not the right one
  Ref<Image> SceneHelmet;  ///< what the officer signals while it is worn
  std::string flag;        ///< set when it is put on
  std::string remark;      ///< the top hint at that moment
};

RECORD(Headwear) {
  NAMES_OF("item", item);
  NAMES_OF("text", remark);
  FIELDS(SceneHelmet, flag);
  OPTIONAL_FIELDS(look);
}

/// The courier sits on his scooter, and an officer at the corner has an eye on his head.
class HelmetMission : public Level {
 public:
  std::vector<Headwear> Helmets;
  std::vector<Ref<Image>> ManHelmet;  ///< his hair, and then each of `Helmets` on his head
  int HelmetIndex = 0;                ///< into `ManHelmet`
  std::vector<Ref<Node>> Wheel;
  Ref<Image> Fail2Expression1, Fail2Expression2;
  Ref<Node> Officer, Load;

  void Start() override {
    Wear(HelmetIndex);
    Level::Start();
  }

  /// A tap on the scooter or the courier's body.
  void Btn_Man() {
    if (!AcceptItem()) PulseHint();
  }

  /// A tap on his head.
  virtual void Btn_GiveItem() {
    if (AcceptItem()) return;
    if (HelmetIndex == 0) {
      PulseHint();
    } else {
      TakeOff();
    }
  }

 protected:
  /// He has been given the order.
  virtual void SetOff() = 0;

  bool Wears(const std::string& item) const {
    return HelmetIndex > 0 && Helmets[HelmetIndex - 1].item == item;
  }

  /// In place of whatever he wears, which is then lost.
  void PutOn(const std::string& item) {
    const auto helmet = std::ranges::find(Helmets, item, &Headwear::item);
    Wear(static_cast<int>(helmet - Helmets.begin()) + 1);
    if (!helmet->flag.empty()) SetFlag(helmet->flag);
    if (!helmet->remark.empty()) Remark(helmet->remark);
  }

  /// Without giving back what he wore.
  void Wear(int index) {
    HelmetIndex = index;
    for (const Ref<Image>& image : ManHelmet) InVisiable(image);
    for (const Headwear& helmet : Helmets) InVisiable(helmet.SceneHelmet);
    Visiable(ManHelmet[index]);
    if (index > 0) Visiable(Helmets[index - 1].SceneHelmet);
  }

  void RideOut() {
    StartEngine();
    WalkOut({460, -86}, 2.5s);
  }

  Routine RideToCorner() {
    StartEngine();
    co_await Man->CatRun({50, -86}, 1s);
    Halt(Wheel);
  }

  Routine PulledOver(Ref<Node> picture) {
    co_await RideToCorner();
    co_await Fined(picture);
  }

  Routine Fined(Ref<Node> picture) {
    Play(effect_bigmom);
    Swap(Officer, picture);
    if (ManAnimSprites.size() > 2) ManAnim->sprite = ManAnimSprites[2];
    Visiable(Fail2Expression1);
    Visiable(Fail2Expression2);
    co_await 1s;
  }

 private:
  /// Acts on the order or on a helmet, and tells whether one of them was selected.
  bool AcceptItem() {
    CompleteHint();
    if (Use(kOrder)) {
      BlockInput();
      Enter(Load);
      SetOff();
      return true;
    }
    for (const Headwear& helmet : Helmets) {
      if (!Use(helmet.item)) continue;
      if (Wears(kRind) && helmet.item == kYellow) SetFlag("SetBagM2Item4");
      TakeOff();
      PutOn(helmet.item);
      return true;
    }
    return false;
  }

  void TakeOff() {
    if (HelmetIndex == 0) return;
    const Headwear& worn = Helmets[HelmetIndex - 1];
    GiveAs(worn.item, worn.look);
    Wear(0);
  }

  void StartEngine() {
    Play(effect_Motor);
    Spin(Wheel, -15);
  }
};

COMPONENT(HelmetMission, Level) {
  FIELDS(Helmets, ManHelmet, HelmetIndex, Wheel, Fail2Expression1, Fail2Expression2, Officer, Load);
  HANDLERS(Btn_Man, Btn_GiveItem);
}

/// Position 2. Of two helmets, the cracked one does not count: it falls apart when he brakes, and he is
/// fined bareheaded.
class Mission18 : public HelmetMission {
 public:
  Ref<Node> Fail1;
  Ref<Node> Shattered;  ///< what is left of the cracked helmet

 private:
  void SetOff() override { Wears(kGreen) ? RideOut() : DoFail("M2NoHelmet"); }

  Routine Tableau(std::string) override {
    co_await RideToCorner();
    if (Wears(kYellow)) {
      Wear(0);
      Enter(Shattered);
    }
    co_await Fined(Fail1);
  }
};

COMPONENT(Mission18, HelmetMission) { FIELDS(Fail1, Shattered); }

/// Position 7. A car comes out of the side street, and the only sound helmet is half a watermelon.
class Mission2 : public HelmetMission {
 public:
  Ref<Node> Car;
  Ref<Node> Fail1, Fail2, Fail3;  ///< in the yellow helmet, bareheaded, in the whole melon
  Ref<Image> Watermelon;
  std::vector<SpritePtr> WatermelonSprites;  ///< whole, cut

  void Btn_GiveItem() override {
    if (Wears(kGreen) && Use(kKnife)) {
      CompleteHint();
      SetFlag("GetBagM2Item1");
      return PutOn(kRind);
    }
    if (Selected(kOrder)) carStop_ = {125, 0};
    HelmetMission::Btn_GiveItem();
  }

  void Btn_Watermelon() {
    if (!IsHasWatermelon) {
      if (!Use(kGreen)) return;
      IsHasWatermelon = true;
      Show(Watermelon);
    } else if (Use(kKnife)) {
      Watermelon->sprite = WatermelonSprites[1];
      SetFlag("SetBagM2Item3");
    } else if (Watermelon->sprite == WatermelonSprites[1]) {
      Give(kRind);
      SetFlag("GetBagM2Item1");
      Hide(Watermelon, false);
    } else {
      Give(kGreen);
      IsHasWatermelon = false;
      Hide(Watermelon);
    }
  }

 private:
  void SetOff() override {
    if (Wears(kYellow)) return DoFail("M2YellowHelmet");
    if (Wears(kGreen)) return DoFail("M2GreenHelmet");
    if (!Wears(kRind)) return DoFail("M2NoHelmet");
    NearMiss();
    RideOut();
  }

  Routine Tableau(std::string key) override {
    if (key == "M2NoHelmet") return PulledOver(Fail2);
    return Crash(key == "M2YellowHelmet" ? Fail1 : Fail3);
  }

  /// Out of sight until it drives.
  Tween DriveCar(Vec2 to, float scale, Seconds duration) {
    Enter(Car);
    tween::Scale(Car, scale, duration).SetEase(Ease::Linear);
    return tween::Move(Car, to, duration).SetEase(Ease::Linear);
  }

  Routine NearMiss() {
    co_await DriveCar(kCorner, 0.9f, 1s);
    Play(effect_CarBrake);
    DriveCar(carStop_, 0.8f, 0.3s);
  }

  Routine Crash(Ref<Node> picture) {
    DriveCar(kCorner, 1, 1s);
    co_await RideToCorner();
    Play(effect_Impact, effect_ManCry);
    Swap(Man, picture);
    co_await 1s;
  }

  static constexpr Vec2 kCorner{120, -13};

  bool IsHasWatermelon = true;
  Vec2 carStop_{150, 25};  ///< where the car recoils to after the near miss
};

COMPONENT(Mission2, HelmetMission) {
  FIELDS(Car, Fail1, Fail2, Fail3, Watermelon, WatermelonSprites);
  HANDLERS(Btn_Watermelon);
}

}  // namespace Brisel1
