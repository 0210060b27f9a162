#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {
namespace {

constexpr const char* kBox = "BagM14Item1";
constexpr const char* kMask = "BagM14Item2";
constexpr const char* kGlove = "BagM14Item3";
constexpr const char* kMaskedBox = "BagM14Item4";

/// From the tap that gives the courier a box until the next one arrives.
constexpr Seconds kSnatchTime = 2.3s;

}  // namespace

/// Position 25. A rival snatches every box, until he delivers one in a gecko mask and does not come back.
class Mission14 : public Level {
 public:
  Ref<Image> PanelMask;  ///< keeps taps off the scene while the rival runs
  Ref<Node> ManAtRest, ManSad, ManSadMask, ManLeg, ManBoxLeg;
  Ref<Cat> ManRun;
  Ref<Image> ManBody, ManBox, ManMask;
  std::vector<SpritePtr> ManBodySprites;  ///< empty-handed, carrying
  Ref<Node> BlueMan, BlueManRun, BlueManBackRun, BlueManRunOutSence;
  Ref<Node> BlueManLeg, BlueManSpriderLeg, BlueManMask, BlueManRunOutMask;
  Ref<Image> BlueManBox, BlueManRunOutBox;
  std::vector<Ref<Image>> BlueManFailChat;
  Ref<Node> Customer;  ///< at her window
  Ref<Node> ManFight, MenFallen;
  Ref<Image> Boxes;                    ///< the next box
  std::vector<SpritePtr> BoxesSprite;  ///< plain, masked
  std::vector<Ref<Node>> SpareBox;     ///< those that wait behind it

  void Start() override {}

  void Btn_Boxes(int /*index*/) {
    if (Use(kMask)) {
      Boxes->sprite = BoxesSprite[Masked];
      return SetFlag("SetBagM14Item2");
    }
    if (!Flag("SetBagM14Item2")) SetFlag("GetBagM14Item1");
    Give(Boxes->sprite == BoxesSprite[Masked] ? kMaskedBox : kBox);
    Hide(Boxes, false);
    After(*this, 0s, [this] { Boxes->sprite = BoxesSprite[Plain]; });
  }

  void Btn_Man() {
    if (Use(kBox)) {
      Carry(Plain);
      if (Flag("BlueManFail")) return Succ();
      if (Flag("M14BlueManSprider")) return DoFail("M14BlueSprider");
      LosePlainBox();
    } else if (Use(kMaskedBox)) {
      SetFlag("SetBagM14Item4");
      Carry(Masked);
      LoseMaskedBox();
    } else if (Use(kMask)) {
      SetFlag("M14ManSprider");
      Enter(ManMask);
    } else if (Use(kGlove)) {
      DoFail("M14ManFight");
    }
  }

  void Btn_BlueMan() {
    if (Use(kBox)) {
      GiveAway(Plain);
    } else if (Use(kMaskedBox)) {
      GiveAway(Masked);
    } else if (Use(kMask)) {
      SetFlag("M14BlueManSprider");
      Enter(BlueManMask);
      Enter(BlueManRunOutMask);
    } else if (Use(kGlove)) {
      DoFail("M14ManFight");
    } else {
      Play(effect_Man);
    }
  }

 private:
  enum Box { Plain, Masked };

  void Carry(Box box) {
    Swap(ManLeg, ManBoxLeg);
    Enter(ManBox);
    ManBox->sprite = BoxesSprite[box];
    ManBody->sprite = ManBodySprites[1];
    PanelMask->hitTarget = true;
  }

  void StandEmptyHanded() {
    Swap(ManBoxLeg, ManLeg);
    ManBody->sprite = ManBodySprites[0];
    PanelMask->hitTarget = false;
  }

  /// The rival dashes in, and off with whatever the courier holds.
  Routine Snatch() {
    Swap(BlueMan, BlueManRun);
    co_await tween::Move(BlueManRun, {69, -89}, 0.5s);
    Play(effect_FastSound, effect_ManSurprise);
    Swap(BlueManRun, BlueManBackRun);
    Leave(ManBox);
    BlueManBox->sprite = ManBox->sprite;
    BlueManRun->position = {300, -89};
    co_await tween::Move(BlueManBackRun, {510, -89}, 1s);
    Play(effect_FastSound);
    Leave(BlueManBackRun);
    BlueManBackRun->position = {-70, -89};
  }

  Tween FadeBubble(float alpha) {
    tween::Fade(Chat, alpha, 1s).SetEase(Ease::Linear);
    return tween::Fade(ChatCover, alpha, 1s).SetEase(Ease::Linear);
  }

  Routine LosePlainBox() {
    ChatCover->hitTarget = true;
    FadeBubble(1);
    Snatch();
    co_await kSnatchTime;
    FadeBubble(0).OnComplete([this] { ChatCover->hitTarget = false; });
    Enter(BlueMan);
    StandEmptyHanded();
    NextBox();
  }

  Routine LoseMaskedBox() {
    After(*this, kSnatchTime, [this] {
      NextBox();
      Complaint();
    });
    co_await Snatch();
    StandEmptyHanded();
    SetFlag("BlueManFail");
  }

  Routine GiveAway(Box box) {
    BlueManRunOutBox->sprite = BoxesSprite[box];
    Swap(BlueMan, BlueManRunOutSence);
    Play(effect_FastSound);
    co_await 1s;
    Leave(BlueManRunOutSence);
    NextBox(box == Plain);
    if (IsDecided()) co_return;
    if (box == Plain) co_return Enter(BlueMan);
    SetFlag("BlueManFail");
    co_await 1s;
    Complaint();
  }

  /// A box is gone: the next one arrives, if there is one. With the last one gone the courier despairs, in
  /// his own mask if he wears one, unless it was the masked box he handed over himself.
  void NextBox(bool ownMaskShows = true) {
    if (--BoxNumber <= 0)
      return DoFail(ownMaskShows && Flag("M14ManSprider") ? "M14SpriderManNull" : "M14BoxesNull");
    Leave(SpareBox.at(BoxNumber - 1));
    Show(Boxes, true);
  }

  /// Off stage, the customer has opened the door to a gecko.
  void Complaint() {
    Leave(Customer);
    Play(effect_WomanAngry);
    // Aiming at twice full opacity holds the bubble for a second.
    for (Image* part : BlueManFailChat) Pulse(part, 1s, 2).SetEase(Ease::Linear);
  }

  void ShowSuccess() override {
    BlockInput();
    Play(effect_ManSucces);
    Swap(ManAtRest, ManRun);
    ManRun->CatRun({460, -86}, 2.5s, [this] { Level::ShowSuccess(); });
  }

  Routine Tableau(std::string key) override {
    CompleteHint();
    if (key == "M14ManFight") return Fight();
    if (key == "M14BlueSprider") return TongueLash();
    return Despair(key == "M14SpriderManNull");
  }

  Routine Despair(bool masked) {
    Play(effect_ManDisappoint);
    Swap(ManAtRest, ManSad);
    ManSadMask->SetActive(masked);
    co_await 1.5s;
  }

  Routine Fight() {
    Leave(BlueMan);
    Swap(ManAtRest, ManFight);
    Play(effect_Attack);
    co_await 2s;
    Swap(ManFight, MenFallen);
    co_await 1s;
  }

  Routine TongueLash() {
    Play(effect_ManSurprise);
    Swap(BlueManLeg, BlueManSpriderLeg);
    co_await 1.5s;
  }

  int BoxNumber = 3;
};

COMPONENT(Mission14, Level) {
  FIELDS(PanelMask, ManAtRest, ManSad, ManSadMask, ManLeg, ManBoxLeg, ManRun, ManBody, ManBox, ManMask,
         ManBodySprites, BlueMan, BlueManRun, BlueManBackRun, BlueManRunOutSence, BlueManLeg,
         BlueManSpriderLeg, BlueManMask, BlueManRunOutMask, BlueManBox, BlueManRunOutBox, BlueManFailChat,
         ManFight, MenFallen, Customer, Boxes, BoxesSprite, SpareBox);
  HANDLERS(Btn_Boxes, Btn_Man, Btn_BlueMan);
}

}  // namespace Brisel1
