#include <algorithm>
#include <array>
#include <optional>

#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {
namespace {

constexpr int kGoodsOnSale = 13;
constexpr int kBagCapacity = 4;
constexpr int kFirstSpilledImage = 3;  ///< in `FailImages`
constexpr Vec2 kExit{460, -118};

/// How a good lands when the bag bursts: tall things topple and apples roll. The others lie as the template
/// has them.
std::optional<float> SpillAngle(int goodsNumber) {
  switch (goodsNumber) {
    case 0:
    case 6: return 0;
    case 1:
    case 7:
    case 8:
    case 12: return -90;
    case 2:
    case 3: return -30;
    default: return {};
  }
}

}  // namespace

/// The courier shops for three goods, with a plastic bag that holds four. Good number n is the item
/// "BagM10Item" n + 1.
class ShopMission : public Level {
 public:
  Ref<Node> ManStand, ManWalk;
  std::vector<Ref<Image>> PlasticBag;  ///< at each load
  std::vector<Ref<Image>> FailImages;
  std::vector<SpritePtr> FailItemSprites;  ///< by goods number
  Ref<Node> CustomerAngry;
  std::vector<Ref<Node>> CustomerItem;  ///< the wanted goods, in her bubble

  void Start() override {
    TapFigureOnly(ManAnim);
    OpeningPulse();
  }

  void Btn_AddBagLoad(int ItemNumber) {
    const int slot = BagLoad++;
    if (slot < 0) return;
    if (slot >= kBagCapacity) return DoFail("M10OverWeight");
    HidePlasticBag();
    Visiable(PlasticBag.at(slot));
    if (slot < std::ssize(ItemIndex)) ItemIndex[slot] = ItemNumber;
  }

  void Btn_Man() {
    CompleteHint();
    if (!AcceptGood()) RepeatList();
    if (SetNumber < std::ssize(IsSet)) return;
    if (std::ranges::all_of(IsSet, std::identity{})) return Succ();
    DoFail("M10WrongItem");
  }

 protected:
  using List = std::array<std::string_view, 3>;
  virtual List Wanted() const = 0;

  void ShowSuccess() override {
    WalkOff([this] { Level::ShowSuccess(); });
  }

  int BagLoad = 0;

 private:
  /// Takes the selected good, if there is one, and ticks it off the list.
  bool AcceptGood() {
    for (int number = 1; number <= kGoodsOnSale; ++number) {
      const std::string good = "BagM10Item" + std::to_string(number);
      if (!Use(good)) continue;
      ++SetNumber;
      for (std::size_t i = 0; i < IsSet.size(); ++i) IsSet[i] |= Wanted()[i] == good;
      return true;
    }
    return false;
  }

  void RepeatList() const {
    Pulse(Chat, 1s).SetEase(Ease::Linear);
    Pulse(ChatContent, 1s).SetEase(Ease::Linear);
  }

  void HidePlasticBag() const {
    for (Image* bag : PlasticBag) InVisiable(bag);
  }

  Tween WalkOff(Action then = {}) {
    Swap(ManStand, ManWalk);
    return Man->CatRun(kExit, 3s, std::move(then));
  }

  Routine Tableau(std::string key) override { return key == "M10WrongItem" ? WrongItem() : OverWeight(); }

  Routine WrongItem() {
    co_await WalkOff();
    Play(effect_WomanAngry);
    CutTo(CustomerAngry);
    for (std::size_t i = 0; i < IsSet.size(); ++i) CustomerItem.at(i)->SetActive(!IsSet[i]);
    co_await 2s;
  }

  Routine OverWeight() {
    for (std::size_t i = 0; i < ItemIndex.size(); ++i) {
      Image& spilled = *FailImages.at(kFirstSpilledImage + i);
      spilled.sprite = FailItemSprites.at(ItemIndex[i]);
      spilled.node().rotation = SpillAngle(ItemIndex[i]).value_or(spilled.node().rotation);
    }
    Leave(ManStand);
    HidePlasticBag();
    for (Image* image : FailImages) {
      image->SetNativeSize();
      Visiable(image);
    }
    Play(effect_ManSurprise);
    co_await 3s;
  }

  std::array<int, 3> ItemIndex{};  ///< the goods numbers of the first loads
  int SetNumber = 0;               ///< goods handed over
  std::array<bool, 3> IsSet{};     ///< which of the wanted ones were among them
};

COMPONENT(ShopMission, Level) {
  FIELDS(ManStand, ManWalk, PlasticBag, FailImages, FailItemSprites, CustomerAngry, CustomerItem);
  HANDLERS(Btn_Man, Btn_AddBagLoad);
}

/// Position 4. All that she wants is on the shelves.
class Mission20 : public ShopMission {
 public:
  /// Called by the pick-ups of the wanted goods.
  void GetAllItem() {
    if (++GetItem >= 3) SetFlag("M4GetAllItem");
  }

 private:
  List Wanted() const override { return {"BagM10Item6", "BagM10Item7", "BagM10Item10"}; }

  int GetItem = 0;
};

COMPONENT(Mission20, ShopMission) { HANDLERS(GetAllItem); }

/// Position 20. She wants a red apple; the shop has green ones, and the decorators in.
class Mission10 : public ShopMission {
 public:
  Ref<Image> BtnApple, MoreApple, FirstApple, SecondApple;
  std::vector<SpritePtr> AppleSprite;  ///< painted: the pile, one apple

  void Btn_Apple() {
    Play(effect_button);
    if (Use("BagM10Item5")) return PaintApples();
    if (Flag("SetBagM10Item5")) {
      BtnApple->hitTarget = false;
      return PickApple(SecondApple, "BagM10Item3", 2);
    }
    if (!Flag("GetBagM10Item4")) return PickApple(FirstApple, "BagM10Item4", 3);
    Remark(kStillGreen);
  }

 private:
  static constexpr const char* kStillGreen = "3010";

  List Wanted() const override { return {"BagM10Item1", "BagM10Item2", "BagM10Item3"}; }

  void PaintApples() {
    --BagLoad;
    MoreApple->sprite = AppleSprite.at(0);
    FirstApple->sprite = SecondApple->sprite = AppleSprite.at(1);
    SetFlag("SetBagM10Item5");
  }

  void PickApple(Image* apple, const std::string& item, int goodsNumber) {
    SetFlag("Get" + item);
    Give(item);
    Hide(apple);
    Btn_AddBagLoad(goodsNumber);
  }

  void ShowSuccess() override {
    BlockInput();
    Play(effect_ManSucces);
    ShopMission::ShowSuccess();
  }
};

COMPONENT(Mission10, ShopMission) {
  FIELDS(BtnApple, MoreApple, FirstApple, SecondApple, AppleSprite);
  HANDLERS(Btn_Apple);
}

}  // namespace Brisel1
