#include "engine/reflect/declare.h"
#include "levels/gate/porter_mission.h"

namespace Brisel1 {
namespace {

constexpr const char* kDisguise = "BagM11Item1";
constexpr const char* kCigarette = "BagM11Item2";
constexpr const char* kTwig = "BagM11Item3";
constexpr const char* kHairBand = "BagM11Item4";
constexpr const char* kSlingshot = "BagM11Item5";

/// The flag of whatever gets the courier past the porter.
constexpr const char* kMayEnter = "SetBagM11Item1";

}  // namespace

/// The porter lets residents through, but no couriers. The tree beside the house looks like another way in.
class GateMission : public PorterMission {
 public:
  std::vector<Ref<Node>> ManOnTree;
  Ref<Node> TakeMan, DropMan;  ///< falling, fallen
  Ref<Image> BtnTree, BtnGround, BtnWindow, BtnDoor;
  Ref<Image> GetBagItem3;  ///< the twig
  Ref<Image> PorterSmoke;
  Ref<Node> BagResidents;

  void Start() override { visits_ = Visits(); }

  void Btn_OnTree() {
    Climb(true);
    SetFlag("M11ManOnTree");
  }
  void Btn_BackGround() { Climb(false); }
  void Btn_Window() { DoFail("M11Drop"); }

 protected:
  /// Who comes out next; null once nobody has anything left to drop.
  virtual Node* NextResident() { return Flag("DropBagM11Item2") ? nullptr : &*BagResidents; }

  /// The porter takes the cigarette, if that is what he is offered.
  bool OfferCigarette() {
    if (!Use(kCigarette)) return false;
    Visiable(PorterSmoke);
    Play(effect_PorterSmoke);
    return true;
  }

 private:
  Routine Visits() {
    co_await OpeningPulse();
    co_await 5s;
    while (const Ref<Node> resident = NextResident()) {
      BtnDoor->hitTarget = false;
      Enter(resident);
      co_await 3s;
      BtnDoor->hitTarget = true;
      Leave(resident);
      co_await 5s;
    }
  }

  void Climb(bool up) {
    Man->SetActive(!up);
    for (const Ref<Node>& picture : ManOnTree) picture->SetActive(up);
    for (Image* below : {BtnTree, BtnDoor}) below->hitTarget = !up;
    for (Image* above : {BtnGround, BtnWindow, GetBagItem3}) above->hitTarget = up;
  }

  Routine Tableau(std::string key) override {
    visits_.Stop();
    return key == "M11Drop" ? Drop() : Rage();
  }

  Routine Rage() {
    Play(effect_PorterAngry);
    ShowPorter(PorterAngry);
    Man->ChangeSprite("courier_shock");
    co_await 1s;
  }

  Routine Drop() {
    for (const Ref<Node>& picture : ManOnTree) Leave(picture);
    Enter(TakeMan);
    Sequence(*this)
        .Append(tween::Rotate(TakeMan, -5, 0.4s).SetLoops(4, LoopType::Yoyo))
        .Append(tween::Rotate(TakeMan, -80, 0.5s))
        .Append(tween::Move(TakeMan, {-235, -280}, 0.5s));
    co_await 2.6s;
    Play(effect_ManTrip, effect_ManCry);
    Swap(TakeMan, DropMan);
    co_await 1s;
  }

  Routine visits_;
};

COMPONENT(GateMission, PorterMission) {
  FIELDS(ManOnTree, TakeMan, DropMan, BtnTree, BtnGround, BtnWindow, BtnDoor, GetBagItem3, PorterSmoke,
         BagResidents);
  HANDLERS(Btn_OnTree, Btn_BackGround, Btn_Window);
}

/// Position 10. For a cigarette the porter looks the other way.
class Mission21 : public GateMission {
 public:
  Ref<Node> PorterWish;

  void Btn_Man() { PulseHint(); }

  void Btn_Porter() {
    if (!OfferCigarette()) return Play(effect_Man);
    SetFlag(kMayEnter);
    Leave(PorterWish);
  }

  void Btn_Door() {
    if (Flag(kMayEnter)) return Succ();
    if (!StopMan()) return;
    if (IsPorterFedUp()) return DoFail("M11PorterAngry");
    Play(effect_Man);
  }
};

COMPONENT(Mission21, GateMission) {
  FIELDS(PorterWish);
  HANDLERS(Btn_Man, Btn_Porter, Btn_Door);
}

/// Position 22. The porter takes the cigarette and stays where he is; only a disguise gets past him.
class Mission11 : public GateMission {
 public:
  Ref<Node> Women, HorsetailResidents;
  Ref<Image> WomenInDoor;

  void Btn_Man() {
    CompleteHint();
    if (!Use(kDisguise)) {
      PulseHint();
      return;
    }
    SetFlag(kMayEnter);
    Swap(Man, Women);
    BtnTree->hitTarget = false;
  }

  void Btn_Porter() {
    if (Use(kSlingshot)) return DoFail("M11PorterAngry");
    if (!OfferCigarette()) Play(effect_Man);
  }

  void Btn_Door() {
    if (Flag(kMayEnter)) {
      Leave(Women);
      Visiable(WomenInDoor);
      return Succ();
    }
    if (!StopMan()) return;
    Play(effect_Man);
    if (IsPorterFedUp()) DoFail("M11PorterAngry");
  }

  /// Raised by picking up either half of the slingshot; waits for it to land in the bag.
  void CombiItem() {
    After(*this, 0.6s, [] {
      if (!Holds(kHairBand) || !Holds(kTwig)) return;
      Take(kHairBand);
      Take(kTwig);
      UnSelect();
      Stow(kSlingshot);
    });
  }

 private:
  enum class Resident { WithPonytail = 1, WithBag };

  /// The two take turns, while both have something to drop.
  Node* NextResident() override {
    Node* withBag = GateMission::NextResident();
    Node* withPonytail = Flag("DropBagM11Item4") ? nullptr : &*HorsetailResidents;
    const bool ponytailsTurn = PersonIndex == Resident::WithBag && withPonytail;
    PersonIndex = withBag && !ponytailsTurn ? Resident::WithBag : Resident::WithPonytail;
    return PersonIndex == Resident::WithBag ? withBag : withPonytail;
  }

  void ShowSuccess() override {
    BlockInput();
    After(*this, 1s, [this] { Level::ShowSuccess(); });
  }

  Resident PersonIndex = Resident::WithPonytail;  ///< who came last
};

COMPONENT(Mission11, GateMission) {
  FIELDS(Women, HorsetailResidents, WomenInDoor);
  HANDLERS(Btn_Man, Btn_Porter, Btn_Door, CombiItem);
}

}  // namespace Brisel1
