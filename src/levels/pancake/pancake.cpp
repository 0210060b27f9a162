#include <optional>

#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {
namespace {

constexpr const char* kFire = "BagM4Item1";
constexpr const char* kBurningHen = "BagM4Item2";
constexpr const char* kEgg = "BagM4Item3";

// A pancake's state is the number of its item: the plain one, plus a bit for each thing done to it.
constexpr int kPlain = 4, kFired = 1, kWithEgg = 2, kPerfect = kPlain | kFired | kWithEgg;

std::string PancakeItem(int state) { return "BagM4Item" + std::to_string(state); }

/// Takes the selected pancake out of the bag, and tells its state.
std::optional<int> UsePancake() {
  for (int state = kPlain; state <= kPerfect; ++state) {
    if (Use(PancakeItem(state))) return state;
  }
  return {};
}

constexpr Vec2 kExit{460, -86};
constexpr const char* kIceHint = "2310";
constexpr const char* kFireOnIceHint = "2311";

}  // namespace

/// Position 13. The pancake wants an egg and some heat, and the way to the customer is frozen over.
class Mission4 : public Level {
 public:
  Ref<Image> BtnPancake;
  std::vector<SpritePtr> PancakeSprites;    ///< states 5, 6, 7 and 4
  std::vector<SpritePtr> DrapedSprites;     ///< the same, over his head when he has slipped
  Ref<Image> FlyingPancake, DrapedPancake;  ///< in the two pictures of the slip
  Ref<Image> Ice, BtnChicken, Hen, HenFire, HenSinged;
  Ref<Node> GetBagM4Item2;  ///< the pick-up of the burning hen
  Ref<Node> Boss, BossFire, ManFire, M4Trip1, M4Trip2, CustomerAngry;
  std::vector<Ref<Node>> CustomerAngryItem;  ///< states 4 to 6

  void Btn_Man() {
    if (Use(kFire)) return DoFail("M4ManFire");
    const std::optional<int> pancake = UsePancake();
    if (!pancake) {
      PulseHint();
      return;
    }
    Carried = *pancake;
    if (!Flag("UseBagM4Item2") || Flag("SetGroundItem")) return DoFail("M4Slip");
    if (*pancake != kPerfect) {
      CustomerItemIndex = *pancake - kPlain;
      return DoFail("M4WrongFood");
    }
    BlockInput();
    Play(effect_ManSucces);
    WalkOut(kExit, 2.5s);
  }

  void Btn_Boss() override {
    if (Use(kFire)) return DoFail("M4BossFire");
    Level::Btn_Boss();
  }

  void Btn_Chicken() {
    if (!Use(kFire)) return Play(effect_Chicken);
    SetFlag("UseBagM4Item1");
    InVisiable(BtnChicken, false);
    Enter(GetBagM4Item2);
    Play(effect_ChickenHurt);
  }

  void Btn_Ground() {
    if (Use(kBurningHen)) {
      MeltIce();
    } else if (!Flag("UseBagM4Item2") && !Selected(kEgg)) {  // an egg is the template's business
      Remark(Selected(kFire) ? kFireOnIceHint : kIceHint);
    }
  }

  void Btn_Pancakes() {
    if (!IsHasItem) return PutBack();
    if (Use(kFire)) return SetPancake(PropID | kFired);
    if (Use(kEgg)) return SetPancake(PropID | kWithEgg);
    if (PropID == kPerfect) SetFlag("GetBagM4Item7");
    Give(PancakeItem(PropID));
    IsHasItem = false;
    Hide(BtnPancake);
  }

 private:
  void SetPancake(int state) {
    PropID = state;
    BtnPancake->sprite = PancakeSprites.at(SpriteIndex(state));
  }

  static std::size_t SpriteIndex(int state) { return state == kPlain ? 3 : state - kPlain - 1; }

  void PutBack() {
    const std::optional<int> pancake = UsePancake();
    if (!pancake) return;
    SetPancake(*pancake);
    IsHasItem = true;
    Show(BtnPancake);
  }

  Routine MeltIce() {
    Play(effect_ChickenHurt);
    SetFlag("UseBagM4Item2");
    Pulse(Hen, 0.5s);
    co_await Pulse(HenFire, 0.5s);
    Hide(Ice);
    Show(HenSinged);
  }

  Routine Tableau(std::string key) override {
    if (key == "M4Slip") return Slip();
    if (key == "M4WrongFood") return WrongFood();
    if (key == "M4ManFire") return CatchFire(Man->node(), ManFire);
    Man->ChangeSprite("courier_shock");
    return CatchFire(Boss, BossFire);
  }

  Routine Slip() {
    FlyingPancake->sprite = PancakeSprites.at(SpriteIndex(Carried));
    DrapedPancake->sprite = DrapedSprites.at(SpriteIndex(Carried));
    co_await Man->CatRun({40, -86}, 1.5s);
    Play(effect_ManTrip, effect_ManCry);
    Swap(Man, M4Trip1);
    co_await 0.2s;
    Swap(M4Trip1, M4Trip2);
    co_await 1.2s;
  }

  Routine WrongFood() {
    co_await Man->CatRun(kExit, 3s);
    Play(effect_WomanAngry);
    CutTo(CustomerAngry);
    Enter(CustomerAngryItem.at(CustomerItemIndex));
    co_await 2s;
  }

  Routine CatchFire(Ref<Node> victim, Ref<Node> burning) {
    Swap(victim, burning);
    Play(effect_ManCry);
    co_await 1s;
  }

  int PropID = kPlain;    ///< the state of the pancake on the griddle
  bool IsHasItem = true;  ///< whether one lies there
  int CustomerItemIndex = -1;
  int Carried = kPlain;  ///< the state of the pancake handed to him
};

COMPONENT(Mission4, Level) {
  FIELDS(BtnPancake, PancakeSprites, DrapedSprites, FlyingPancake, DrapedPancake, Ice, BtnChicken, Hen,
         HenFire, HenSinged, GetBagM4Item2, Boss, BossFire, ManFire, M4Trip1, M4Trip2, CustomerAngry,
         CustomerAngryItem);
  HANDLERS(Btn_Man, Btn_Chicken, Btn_Ground, Btn_Pancakes);
}

}  // namespace Brisel1
