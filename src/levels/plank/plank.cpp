#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// A board lies in the courier's way, and behind it gapes a hole.
class PlankMission : public Level {
 public:
  Ref<Image> BagM1Item1;  ///< the board in his way
  Ref<Image> BtnPutItem;  ///< the hole, while it is open
  std::vector<Ref<Image>> PutItem;
  Ref<Node> M1Trip1, M1Trip2;

 protected:
  enum class Bridge { None, Rotten, Sound };

  void Lay(Bridge bridge, Image* board) {
    BtnPutItem->SetEnabled(false);
    Visiable(board);
    ItemID = bridge;
  }

  /// `clearedFlag` is set once the board in his way has been picked up.
  void SetOff(const std::string& clearedFlag) {
    if (!HandOver("BagM1Item2")) return;
    if (!Flag(clearedFlag)) return DoFail("M1Trip");
    if (ItemID == Bridge::None) return DoFail("M1Drop");
    if (ItemID == Bridge::Rotten) return DoFail("M1DropWithItem1");
    Play(effect_ManSucces);
    WalkOut({460, -86}, 3s);
  }

  Routine Trip() {
    co_await Man->CatRun({-108, -86}, 0.5s);
    Play(effect_ManCry, effect_fall);
    BagM1Item1->SetEnabled(false);
    Swap(Man, M1Trip1);
    co_await 0.2s;
    Swap(M1Trip1, M1Trip2);
    co_await 1s;
  }

  Routine Drop(Ref<Node> picture) {
    co_await Man->CatRun({-32, -86}, 0.75s);
    Play(effect_ManDrop);
    InVisiable(PutItem[0]);
    Swap(Man, picture);
    co_await 1s;
  }

 private:
  Bridge ItemID = Bridge::None;  ///< what lies over the hole
};

COMPONENT(PlankMission, Level) { FIELDS(BagM1Item1, BtnPutItem, PutItem, M1Trip1, M1Trip2); }

/// Position 5. The board in his way is the one that bridges the hole.
class Mission17 : public PlankMission {
 public:
  Ref<Node> M1Drop;

  void Btn_Man() { SetOff("GetBagM1Item1"); }

  void Btn_PutItem() {
    if (!Use("BagM1Item1")) return;
    Lay(Bridge::Sound, PutItem[0]);
    SetFlag("SetBagM1Item1");
  }

 private:
  Routine Tableau(std::string key) override { return key == "M1Trip" ? Trip() : Drop(M1Drop); }
};

COMPONENT(Mission17, PlankMission) {
  FIELDS(M1Drop);
  HANDLERS(Btn_Man, Btn_PutItem);
}

/// Position 11. The board in his way is rotten; a sound one is locked away.
class Mission1 : public PlankMission {
 public:
  Ref<Node> M1Drop3, M1DropWithItem1;

  void Btn_Man() { SetOff("GetBagM1Item4"); }

  void Btn_PutItem() {
    if (Use("BagM1Item4")) return Lay(Bridge::Rotten, PutItem[0]);
    if (!Use("BagM1Item3")) return;
    Lay(Bridge::Sound, PutItem[1]);
    SetFlag("SetBagM1Item3");
  }

 private:
  Routine Tableau(std::string key) override {
    if (key == "M1Trip") return Trip();
    return Drop(key == "M1Drop" ? M1Drop3 : M1DropWithItem1);
  }
};

COMPONENT(Mission1, PlankMission) {
  FIELDS(M1Drop3, M1DropWithItem1);
  HANDLERS(Btn_Man, Btn_PutItem);
}

}  // namespace Brisel1
