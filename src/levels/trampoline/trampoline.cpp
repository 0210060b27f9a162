#include <algorithm>

#include "engine/reflect/declare.h"
#include "game/windows/screen_shape.h"
#include "levels/gate/porter_mission.h"

namespace Brisel1 {
namespace {

constexpr const char* kOrder = "BagM13Item1";
constexpr const char* kTable = "BagM13Item2";
constexpr const char* kChair = "BagM13Item3";
constexpr const char* kHammer = "BagM13Item4";
constexpr const char* kNails = "BagM13Item5";
constexpr const char* kSheets = "BagM13Item6";
constexpr const char* kBrokenTable = "BagM13Item7";

// Where the first view lies while the courier stands on the ground.
constexpr Vec2 kViewFromGround{0, 200};

/// On the chair he is a head taller, and the view rises with him: but only so far that the table under him,
/// and the porter down to his shadow, stay above the bag.
Vec2 ViewFromChair() {
  constexpr float kWidth = 640, kBag = 225, kLowestKept = -315, kMostRise = 140;
  const float bagTop = -kWidth * GameDataManager::ScreenAspect() / 2 + kBag;
  return kViewFromGround - Vec2{0, std::clamp(kLowestKept - bagTop, 0.f, kMostRise)};
}

}  // namespace

/// Position 24. The porter lets nobody in, so the courier turns a table from the back yard (`Panel2`) into a
/// trampoline in front of the house (`Panel1`), and hands the order in at the top window.
class Mission13 : public PorterMission {
 public:
  Ref<Node> Panel1, Panel2;
  Ref<Image> BtnNext;
  Ref<Text> ChatCount;  ///< the caption in his bubble
  Ref<Image> ManRobes, ManCarrying, ManJump, PorterHummer, WindowBreak;
  Ref<Image> Panel1PutTable, TableBreak, UseSheets, UseNail;
  Ref<Image> Panel1PutChair1, Panel1PutChair2, Panel1Chair1Man, Panel1Chair2Man;
  Ref<Node> Panel1DropMan;
  Ref<Image> Panel2PutTable, Panel2PutChair, Panel2ChairMan, Panel2Man;
  Ref<Image> FloorMask, CrackMask;  ///< in each view, they cover what is out of reach without the chair

  void Start() override {
    ChatContent = ChatCount;
    Stow(kOrder);
    OpeningPulse();
  }

  void Btn_Man() {
    CompleteHint();
    if (Use(kSheets)) return DoFail("M13ManRobes");
    PulseHint();
  }

  void Btn_MovePanel(int index) {
    if (index == 1) Enter(Panel2);
    if (index == 2) Leave(Panel2);
  }

  void Btn_Panel2Table() {
    if (Use(kTable)) {
      IsPanel2PutTable = false;
      return Visiable(Panel2PutTable);
    }
    if (IsPanel2PutTable || IsPanel2PutChair) return;
    if (Use(kChair)) {
      SetFlag("SetBagM13Item3Panel2");
      return StandOnYardChair(true);
    }
    Give(kTable);
    IsPanel2PutTable = true;
    InVisiable(Panel2PutTable);
    SetFlag("GetBagM13Item2");
  }

  void Btn_Panel2UpChair() {
    Give(kChair);
    StandOnYardChair(false);
  }

  void Btn_Panel1Table() {
    if (Selected(kTable) || Selected(kBrokenTable)) return PutTable();
    if (Selected(kChair)) return PutChair();
    if (Selected(kHammer)) return BreakTable();
    if (Selected(kSheets)) return SpreadSheets();
    if (Selected(kNails)) return NailSheets();
    if (IsComplete) return StartJumping();
    TakeTableBack();
  }

  void Btn_Panel1UpChair() {
    if (Use(kChair)) return DoFail("M13ManDrop");
    Give(kChair);
    StandOnFrontChair(false);
  }

  void Btn_Door() {
    if (IsPanel1PutTable || !StopMan()) return;
    if (IsPorterFedUp()) return DoFail("M13PorterStop");
    Play(effect_Man);
  }

  void Btn_Porter() {
    if (!Use(kHammer)) return Play(effect_Man);
    BlockInput();
    Visiable(PorterHummer);
    tween::Rotate(PorterHummer, 0, 0.5s).OnComplete([this] {
      Play(effect_StoneSmash);
      DoFail("M13PorterStop");
    });
  }

  void Btn_Window() {
    if (Selected(kHammer)) DoFail("M13ManCarrying");
  }

  /// The template lets this window be tapped only while the jumping courier is near it.
  void Btn_GiveWindow() {
    if (Use(kOrder)) Succ();
  }

 private:
  void PanTo(Vec2 view) {
    tween::Complete(Panel1);
    tween::Move(Panel1, view, 0.5s);
  }

  static void ShowIf(bool visible, Image* image) { visible ? Visiable(image) : InVisiable(image); }

  static void StandOn(bool up, Image* chair, Image* manOnIt, Image* mask) {
    ShowIf(up, chair);
    ShowIf(up, manOnIt);
    chair->hitTarget = up;
    mask->hitTarget = !up;
  }

  void StandOnYardChair(bool up) {
    IsPanel2PutChair = up;
    StandOn(up, Panel2PutChair, Panel2ChairMan, CrackMask);
    ShowIf(!up, Panel2Man);
  }

  void StandOnFrontChair(bool up) {
    IsPanel1Chair = up;
    StandOn(up, Panel1PutChair1, Panel1Chair1Man, FloorMask);
    Man->SetActive(!up);
    PanTo(up ? ViewFromChair() : kViewFromGround);
  }

  // The spot in front of the house, from the table to the trampoline.

  Image* TablePicture() const { return IsTableBreak ? TableBreak : Panel1PutTable; }
  const char* TableItem() const { return IsTableBreak ? kBrokenTable : kTable; }
  bool IsTableClear() const { return IsPanel1PutTable && !IsPanel1Chair && !IsPutSheets; }

  void PutTable() {
    if (!Use(TableItem())) return;
    IsPanel1PutTable = true;
    Visiable(TablePicture());
  }

  void TakeTableBack() {
    if (!IsTableClear()) return;
    Give(TableItem());
    IsPanel1PutTable = false;
    InVisiable(TablePicture());
  }

  void PutChair() {
    if (!IsTableClear() || IsTableBreak) return;
    Use(kChair);
    StandOnFrontChair(true);
    SetFlag("SetBagM13Item3InPanle1");
  }

  void BreakTable() {
    if (!IsTableClear()) return;
    Play(effect_Impact);
    Use(kHammer);
    IsTableBreak = true;
    InVisiable(Panel1PutTable);
    Visiable(TableBreak);
    SetFlag("SetBagM13Item4");
  }

  void SpreadSheets() {
    if (!IsTableClear() || !IsTableBreak) return;
    Use(kSheets);
    IsPutSheets = true;
    Visiable(UseSheets);
  }

  void NailSheets() {
    if (!IsPutSheets) return;
    Use(kNails);
    IsComplete = true;
    Visiable(UseNail);
    BtnNext->SetEnabled(false);
    SetFlag("SetBagM13Item5");
  }

  void StartJumping() {
    if (IsJump) return;
    IsJump = true;
    Leave(Man);
    Visiable(ManJump);
    const auto bounce = [](AnyNode node, float y) {
      tween::Move(node, {0, y}, 3s).SetEase(Ease::OutCubic).SetLoops(kForever, LoopType::Yoyo);
    };
    bounce(ManJump, IsTallScreen() ? 650 : 600);
    bounce(Panel1, IsTallScreen() ? -200 : -300);
    SetFlag("M13ManJump");
    TwangAtEachBounce();
  }

  Routine TwangAtEachBounce() {
    while (!IsDecided()) {
      Play(effect_Stretch);
      co_await 6s;
    }
  }

  // The fails.

  Routine Tableau(std::string key) override {
    InVisiable(BtnNext);
    if (key == "M13ManCarrying") return Arrest();
    if (key == "M13ManRobes") return Haunt();
    return key == "M13ManDrop" ? Topple() : Rage();
  }

  Routine Rage() {
    Play(effect_PorterAngry);
    ShowPorter(PorterAngry);
    Man->ChangeSprite("courier_shock");
    co_await 1.5s;
  }

  /// Shows `picture` in place of the courier and of what he may be standing on.
  void ReplaceMan(Image* picture) {
    Leave(Man);
    for (Image* part : {Panel1PutTable, Panel1PutChair1, Panel1Chair1Man}) InVisiable(part);
    Visiable(picture);
  }

  Routine Arrest() {
    Play(effect_GlassBroken);
    Visiable(WindowBreak);
    co_await 0.5s;
    Play(effect_ManCry, effect_PorterAngry);
    PanTo(kViewFromGround);
    ReplaceMan(ManCarrying);
    ShowPorter(PorterAngry);
    co_await 2s;
  }

  /// He hides under the sheets where he stands, and the table stays where it was put.
  Routine Haunt() {
    Leave(Man);
    Visiable(ManRobes);
    ShowPorter(PorterStop);
    Play(effect_Man);
    co_await 1.5s;
  }

  Routine Topple() {
    InVisiable(Panel1Chair1Man);
    Visiable(Panel1PutChair2);
    Visiable(Panel1Chair2Man);
    const auto wobble = [](Tween swing) { swing.SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo); };
    wobble(tween::Rotate(Panel1Chair2Man, -5, 0.6s, tween::Turn::Full));
    wobble(tween::Move(Panel1PutChair1, {-10, -433}, 1s));
    wobble(tween::Move(Panel1PutChair2, {15, -322}, 0.8s));
    co_await 2s;
    Play(effect_ManCry, effect_Impact);
    PanTo(kViewFromGround);
    for (const Image* chair : {Panel1PutChair1, Panel1PutChair2}) tween::Pause(&chair->node());
    InVisiable(Panel1Chair2Man);
    Enter(Panel1DropMan);
    co_await 1s;
  }

  bool IsPanel2PutTable = false;  ///< the table is away from the yard
  bool IsPanel2PutChair = false;
  bool IsPanel1PutTable = false;  ///< whole or broken
  bool IsPanel1Chair = false;
  bool IsTableBreak = false, IsPutSheets = false, IsComplete = false, IsJump = false;
};

COMPONENT(Mission13, PorterMission) {
  FIELDS(Panel1, Panel2, BtnNext, ChatCount, ManRobes, ManCarrying, ManJump, PorterHummer, WindowBreak);
  FIELDS(Panel1PutTable, TableBreak, UseSheets, UseNail, Panel1PutChair1, Panel1PutChair2, Panel1Chair1Man,
         Panel1Chair2Man, Panel1DropMan, FloorMask);
  FIELDS(Panel2PutTable, Panel2PutChair, Panel2ChairMan, Panel2Man, CrackMask);
  HANDLERS(Btn_Man, Btn_MovePanel, Btn_Panel2Table, Btn_Panel2UpChair, Btn_Panel1Table, Btn_Panel1UpChair,
           Btn_Door, Btn_Porter, Btn_Window, Btn_GiveWindow);
}

}  // namespace Brisel1
