#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// A zombie wedding blocks the road.
class ZombieMission : public Level {
 public:
  Ref<Image> ManImage;
  Ref<Node> ManThrow, ManThrowLeg;
  Ref<Image> ManThrowBall;
  std::vector<Ref<Node>> ManFailAnim;  ///< the zombies come to him; he comes to them
  Ref<Node> Zombies;
  Ref<Image> ZombieAngry, StoneBreak1, StoneBreak2;
  Ref<Image> ZombiesBoss;  ///< the groom, who keeps away from the party

  void Start() override {
    TapFigureOnly(ManImage);
    Level::Start();
  }

 protected:
  Routine Tableau(std::string key) override { return key == "M8Zombies" ? WalkIntoThem() : KickStone(); }

  /// What comes of a hit: they glare for a moment and then fall on him.
  Routine Revenge() {
    Visiable(ZombieAngry);
    co_await 0.3s;
    for (Image* flash : {ZombieAngry, StoneBreak1, StoneBreak2}) InVisiable(flash);
    Leave(ManThrow);
    co_await Attack(ManFailAnim[0]);
  }

  /// Two hops in two seconds. The result ends with them.
  static Tween Hop(Node* body, Node* shadow) {
    tween::Scale(shadow, 1.2f, 0.5s).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    return tween::Move(body, {0, 100}, 0.5s).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
  }

 private:
  Routine KickStone() {
    Swap(Man, ManThrow);
    co_await tween::Rotate(ManThrowLeg, 16, 0.5s).SetEase(Ease::Linear);
    co_await tween::MoveLocal(ManThrowBall, {204, 18}, 0.3s);
    InVisiable(ManThrowBall);
    Play(effect_StoneSmash);
    Visiable(StoneBreak1);
    Visiable(StoneBreak2);
    co_await Revenge();
  }

  Routine WalkIntoThem() {
    co_await Man->CatRun({30, -200}, 0.5s);
    co_await Attack(ManFailAnim[1]);
  }

  Routine Attack(Ref<Node> picture) {
    Play(effect_ManCry, effect_ZombieAttack);
    Leave(Man);
    Swap(Zombies, picture);
    co_await 1.5s;
  }
};

COMPONENT(ZombieMission, Level) {
  FIELDS(ManImage, ManThrow, ManThrowLeg, ManThrowBall, ManFailAnim, Zombies, ZombieAngry, StoneBreak1,
         StoneBreak2, ZombiesBoss);
}

/// Position 15. The party is only hungry, and there are two orders.
class Mission24 : public ZombieMission {
 public:
  Ref<Node> BtnZombies, ZombiesShadow;
  Ref<Node> Hungry, Fed;  ///< the party before and after it has been served

  void Btn_Zombies() {
    if (Use("BagM8Item2")) return DoFail("M8AttackZombies");
    if (!Use("BagM8Item1")) return Remark(kStarving);
    HopOff();
  }

  void Btn_Man() {
    if (!HandOver("BagM8Item1")) return;
    if (!Flag("ZombiesLeave")) return DoFail("M8Zombies");
    Play(effect_ManSucces);
    WalkOut({500, -200}, 3s);
  }

  void Btn_AddTips() {
    if (++GetNumber >= 2) SetFlag("GetTwoItems");
  }

 private:
  static constexpr const char* kStarving = "2510";

  Routine HopOff() {
    BlockInput();
    SetFlag("ZombiesLeave");
    Swap(Hungry, Fed);
    tween::Move(Zombies, {460, -220}, 2s).SetEase(Ease::Linear);
    co_await Hop(BtnZombies, ZombiesShadow);
    FreeInput();
  }

  int GetNumber = 0;
};

COMPONENT(Mission24, ZombieMission) {
  FIELDS(BtnZombies, ZombiesShadow, Hungry, Fed);
  HANDLERS(Btn_Zombies, Btn_Man, Btn_AddTips);
}

/// Position 19. A bouquet gets the wedding going, but the customer eats whoever looks alive.
class Mission8 : public ZombieMission {
 public:
  Ref<Node> ManZombies, BtnManZombies, ManZombiesShadow;  ///< the courier in his costume
  Ref<Node> Carried;                                      ///< the order in his hand
  Ref<Node> GroomZombie, BrideZombie;
  Ref<Image> SetBagM8Item2;  ///< the shop window, out of reach while the groom stands at it
  Ref<Node> CustomerAngry;

  void Btn_Zombies() {
    if (Use("BagM8Item4")) {
      Wedding();
    } else if (Use("BagM8Item2")) {
      DoFail("M8AttackZombies");
    } else if (Use("BagM8Item3") || Use("BagM8Item6")) {
      DoFail("M8AttackZombies2");
    } else {
      Remark(kNoBouquet);
    }
  }

  void Btn_Man() {
    if (Use("BagM8Item5")) {
      CompleteHint();
      SetFlag("UseBagM8Item5");
      return Swap(Man, ManZombies);
    }
    if (HandOver("BagM8Item1")) DoFail(Flag("UseBagM8Item4") ? "M8NoVestment" : "M8Zombies");
  }

  void Btn_ManZombie() {
    if (!HandOver("BagM8Item1")) return;
    Play(effect_ManSucces);
    Enter(Carried);
    tween::Move(ManZombies, {440, -180}, 2s).SetEase(Ease::Linear);
    Hop(BtnManZombies, ManZombiesShadow);
    After(*this, 2.5s, [this] { Succ(); });
  }

  void Btn_GlassBroken() { Play(effect_GlassBroken); }

 private:
  static constexpr const char* kNoBouquet = "2913";

  Routine Wedding() {
    BlockInput();
    Swap(Zombies, BrideZombie);
    SetBagM8Item2->hitTarget = true;
    SetFlag("UseBagM8Item4");
    co_await tween::Move(ZombiesBoss, {-430, 21}, 0.5s);
    InVisiable(ZombiesBoss);
    Enter(GroomZombie);
    co_await tween::Move(GroomZombie, {220, -200}, 1s);
    tween::Move(BrideZombie, {430, -220}, 2s);
    co_await tween::Move(GroomZombie, {450, -200}, 1.5s);
    FreeInput();
    Leave(BrideZombie);
    Leave(GroomZombie);
  }

  Routine Tableau(std::string key) override {
    if (key == "M8NoVestment") return ArriveAlive();
    if (key != "M8AttackZombies2") return ZombieMission::Tableau(key);
    Play(effect_Impact);
    return Revenge();
  }

  Routine ArriveAlive() {
    co_await Man->CatRun({460, -200}, 3s);
    Play(effect_ManCry, effect_ZombieAttack);
    CutTo(CustomerAngry);
    co_await 2s;
  }
};

COMPONENT(Mission8, ZombieMission) {
  FIELDS(ManZombies, BtnManZombies, ManZombiesShadow, Carried, GroomZombie, BrideZombie, SetBagM8Item2,
         CustomerAngry);
  HANDLERS(Btn_Zombies, Btn_Man, Btn_ManZombie, Btn_GlassBroken);
}

}  // namespace Brisel1
