/*
 * Runs the two missions in which a dog blocks the garden path. The base class holds what they
 * share: the flower warnings, the dog's poses, the kick of the ball and the attempt to leave. Each
 * mission sets a flag when the dog is distracted, and its Btn_Go hands that flag to Go, which
 * chooses between walking out and failing. A fail is acted out in Tableau, which Mission12 extends
 * by one key.
 */
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// A guard dog sits on the garden path, and its owner keeps an eye on her flowers.
class DogMission : public Level {
 public:
  Ref<Node> ManAfraid, ManThrow, ManThrowLeg, ManThrowBall;
  Ref<Image> BtnGo;
  Ref<Node> Flowers, Watcher, BigMom;  ///< the owner watches from her window until she has had enough
  Ref<Image> Dog, DogEat, DogBone;
  Ref<Node> DogWish;  ///< his thought bubble
  Ref<Node> DogBarks, DogChase;

  // Replaces Level's Start, so these missions play no opening hint and do not block the input for
  // it.
  void Start() override { TapFigureOnly(Man->m_Image); }

  void Btn_Flower() {
    // A punch still running is finished first, so that a quick second tap starts from the flowers'
    // resting scale.
    tween::Complete(Flowers);
    tween::PunchScale(Flowers, {0.1f, -0.2f}, 0.4s);
    // Taps one and two bring the two warnings; the third fails.
    if (++FlowerNumber >= 3) return DoFail("M12Flower");
    Remark(FlowerNumber == 1 ? kFirstWarning : kLastWarning);
  }

 protected:
  Routine Tableau(std::string key) override {
    if (key == "M12Flower") {
      Play(effect_bigmom);
      Swap(Watcher, BigMom);
      Leave(BtnGo);
      Man->ChangeSprite("courier_shock");
    } else {
      Play(effect_ManCry);
      Bark();
    }
    co_await 1s;
  }

  void Bark() {
    Play(effect_dogcry);
    for (Image* calm : {Dog, DogEat, DogBone}) InVisiable(calm);
    Swap(DogWish, DogBarks);
    Swap(Man, ManAfraid);
  }

  void Eat() {
    InVisiable(Dog);
    Leave(DogWish);
    Visiable(DogEat);
    Visiable(DogBone);
  }

  Tween Chase() {
    Dog->SetEnabled(false);
    Swap(DogWish, DogChase);
    return tween::Move(DogChase, {470, -150}, 1.5s);
  }

  Routine KickBall() {
    Swap(Man, ManThrow);
    co_await tween::Rotate(ManThrowLeg, 16, 0.5s).SetEase(Ease::Linear);
    // Not awaited: the ball spins while it flies, both for one second, so the whole kick takes
    // 1.5s.
    tween::Rotate(ManThrowBall, -359, 1s, tween::Turn::Full);
    co_await tween::MoveLocal(ManThrowBall, {550, -130}, 1s);
  }

  /// `busyFlag` is set once the dog has something better to do.
  void Go(const std::string& busyFlag, Seconds walk) {
    InVisiable(BtnGo, false);
    if (!Flag(busyFlag)) return DoFail("M12DogBarks");
    WalkOut({460, -30}, walk);
  }

 private:
  static constexpr const char *kFirstWarning = "2410", *kLastWarning = "2411";

  int FlowerNumber = 0;
};

COMPONENT(DogMission, Level) {
  FIELDS(ManAfraid, ManThrow, ManThrowLeg, ManThrowBall, BtnGo, Flowers, Watcher, BigMom, Dog, DogEat,
         DogBone, DogWish, DogBarks, DogChase);
  HANDLERS(Btn_Flower);
}

/// Position 14. While the dog fetches the ball, his bone is unguarded.
class Mission22 : public DogMission {
 public:
  Ref<Node> DogBackChase;
  Ref<Image> Bone;
  Ref<Node> FetchedBall;

  void Btn_Dog() {
    if (Use("BagM12Item4")) {
      Fetch();
    } else if (Use("BagM12Item3")) {
      Eat();
      SetFlag("DogEating");
    } else {
      Play(effect_Dog);
    }
  }

  void Btn_Go() { Go("DogEating", 3s); }

 private:
  Routine Fetch() {
    // Read before the tweens move these nodes, because the reset at the end puts them back for
    // another throw.
    const Vec2 ball = ManThrowBall->position, post = DogChase->position, away = DogBackChase->position;
    const float leg = ManThrowLeg->rotation;

    SetFlag("SetBagM12Item4");
    InVisiable(BtnGo, false);
    co_await KickBall();
    Play(effect_Dog);
    Swap(ManThrow, Man);
    // The bone takes taps from here until the dog is back: two runs of 1.5s, so about 3s.
    Bone->hitTarget = true;
    co_await Chase();
    Swap(DogChase, DogBackChase);
    co_await tween::Move(DogBackChase, {130, -150}, 1.5s);
    Leave(DogBackChase);
    Dog->SetEnabled(true);
    Visiable(BtnGo, true);
    Bone->hitTarget = false;
    // With this flag set, the ball and the thought bubble stay away and nothing is reset.
    if (Flag("GetBagM12Item3")) co_return;

    // The player was too slow, and the dog is glad to play again.
    Enter(FetchedBall);
    Enter(DogWish);
    ManThrowBall->position = ball;
    ManThrowBall->rotation = 0;
    ManThrowLeg->rotation = leg;
    DogChase->position = post;
    DogBackChase->position = away;
  }
};

COMPONENT(Mission22, DogMission) {
  FIELDS(DogBackChase, Bone, FetchedBall);
  HANDLERS(Btn_Dog, Btn_Go);
}

/// Position 23. Only a mouse will move the dog now, and the mouse has two holes.
class Mission12 : public DogMission {
 public:
  Ref<Node> MouseChase;
  Ref<Image> BtnMouse1, BtnMouse2, MouseDizzy1, MouseDizzy2, PutBaseBall1, PutBaseBall2;

  void Btn_CaveMouth(int index) {
    if (index != 1 && index != 2) return;
    if (!Selected("BagM12Item3")) return Remark(kTooQuick);
    // 3 - index gives the other hole: 1 becomes 2 and 2 becomes 1. This relies on other indexes
    // being turned away above.
    const Hole hit = HoleAt(index), other = HoleAt(3 - index);
    InVisiable(hit.mouse, false);
    if (Flag("SetBagM12Item4")) {
      Play(effect_BeatMouse);
      Take("BagM12Item3");
      return Visiable(hit.dizzy, true);
    }
    Play(effect_MouseMove);
    // The mouse moves over, and the hole it left is the one whose ball spot takes taps: after a
    // hit on 1, PutBaseBall1 does and PutBaseBall2 does not.
    Visiable(other.mouse, true);
    hit.ballSpot->hitTarget = true;
    other.ballSpot->hitTarget = false;
    LogInfo("棒子打" + std::to_string(index));
  }

  void Btn_Dog() {
    if (Use("BagM12Item1")) {
      ChaseMouse();
    } else if (Use("BagM12Item3")) {
      Eat();
      Remark(kStillOnDuty);
    } else if (Use("BagM12Item4")) {
      DoFail("M12DogBaseball");
    } else {
      // Eat makes this picture visible, so its alpha tells whether the dog has been fed.
      Remark(DogEat->color.a > 0 ? kStillOnDuty : kWiserNow);
    }
  }

  void Btn_Go() { Go("SetBagM12Item1", 2.5s); }

 private:
  static constexpr const char *kTooQuick = "3310", *kStillOnDuty = "3312", *kWiserNow = "3313";

  struct Hole {
    Image *mouse, *dizzy, *ballSpot;
  };

  Hole HoleAt(int index) const {
    return index == 1 ? Hole{BtnMouse1, MouseDizzy1, PutBaseBall1}
                      : Hole{BtnMouse2, MouseDizzy2, PutBaseBall2};
  }

  Routine ChaseMouse() {
    Play(effect_dogcry);
    SetFlag("SetBagM12Item1");
    // Btn_Go already finds its flag set, so the blocked input is what keeps the courier from
    // setting off during the chase.
    BlockInput();
    Enter(MouseChase);
    tween::Move(MouseChase, {660, -195}, 1.5s);
    co_await Chase();
    FreeInput();
    Leave(DogChase);
    Leave(MouseChase);
  }

  Routine Tableau(std::string key) override {
    return key == "M12DogBaseball" ? OldTrick() : DogMission::Tableau(key);
  }

  Routine OldTrick() {
    // Left to run on its own: the ball lands after 1.5s, and half a second later the kicking pose
    // gives way to Bark.
    KickBall();
    co_await 2s;
    Leave(ManThrow);
    Bark();
    co_await 2s;
  }
};

COMPONENT(Mission12, DogMission) {
  FIELDS(MouseChase, BtnMouse1, BtnMouse2, MouseDizzy1, MouseDizzy2, PutBaseBall1, PutBaseBall2);
  HANDLERS(Btn_CaveMouth, Btn_Dog, Btn_Go);
}

}  // namespace Brisel1
