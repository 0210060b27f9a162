/*
 * Runs a puzzle of one plug and two sockets against two timers. Moving the plug calls RunFreezer
 * and RunFan, which start or pause the bars thaw_ and chill_; a bar that runs out fails the
 * mission. While the fan runs, LateUpdate lifts the sheet in gusts and, once it is tugged loose,
 * uncovers the phone. The phone's answers come back through the callbacks set in Start and end in
 * Succ or DoFail. Success plays the game's ending instead of opening the plain result window.
 */
#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/mission/mission_manager.h"
#include "game/windows/window_result.h"
#include "levels/common/level.h"
#include "levels/heatwave/phone.h"

namespace Brisel1 {
namespace {

constexpr const char* kPlug = "BagM15Item1";

void ShowCable(Image& plug, Image& line, Image& droppedLine, bool pluggedIn) {
  plug.SetEnabled(pluggedIn);
  line.SetEnabled(pluggedIn);
  droppedLine.SetEnabled(!pluggedIn);
}

}  // namespace

/// Position 26, the courier's day off. One plug serves the freezer or the fan; the fan uncovers the phone,
/// and for once somebody delivers to him.
class Mission15 : public Level {
 public:
  // The bedroom.
  Ref<Node> ManOnBed, ManChilled, ManClothes, ManClothesFallen, FanTemperature;
  Ref<Image> ManSoulFly, Bed, BedPhone, BedSheets, Clothes, Helmet;
  std::vector<SpritePtr> BedSprites;  ///< at rest, blown, blown off the phone
  Ref<Image> Fan, FanCold, FanSocket, FanLine, FanLineDrop;
  std::vector<SpritePtr> FanSprites;  ///< off, running

  // The kitchen, which lies over it.
  Ref<Node> Panel2, ToBedroom, ManCook, ManCookFallen, FreezerTemperature, FreezerOpen;
  Ref<Image> FreezerCold, FreezerSocket, FreezerLine, FreezerLineDrop, FreezerWater;

  // The end of the game.
  Ref<Node> ManWait, ManWaitHand, BlueMan, End;
  Ref<Image> Panel2Door, Colour, BlackMask;

  void Start() override {
    // The callbacks lie in a shared object that can outlive this mission, so they hold a Ref and
    // ask whether it is alive instead of capturing this.
    const Ref<Mission15> self = this;
    PhoneAnswers::Instance().SuccCallBack = [self] {
      if (self.IsAlive()) self->Succ();
    };
    PhoneAnswers::Instance().FailCallBack = [self] {
      if (self.IsAlive()) self->DoFail("M15ClickPhone");
    };
    // Both bars start paused, and may later run together: with the fan plugged in 3s after the
    // freezer lost its plug, chill_ fails at 11s, before thaw_ would at 12s.
    thaw_ = PausedBar(FreezerCold, 0, 12s, "M15Freezer");
    chill_ = PausedBar(FanCold, 1, 8s, "M15Fan");
  }

  /// The sheet rises and falls with the fan's gusts.
  void LateUpdate() override {
    if (!IsFanRun) return;
    m_Time -= Seconds(Time::Delta());
    if (m_Time > 0s) return;
    m_Time = 1s;
    // One second up, one second down: this branch ends a gust, and the lines below begin one.
    if (Change) return SettleSheet();
    Change = true;
    Bed->sprite = BedSprites[ChangeSprite ? 2 : 1];
    // SettleSheet hides the phone again, so it shows only while the loose sheet is up, and no more
    // once this flag is set.
    if (ChangeSprite && !Flag("GetBagM15Item3")) Visiable(BedPhone, true);
  }

  void Btn_MovePanel(int index) {
    if (index == 1) Enter(Panel2);
    if (index == 2) Leave(Panel2);
  }

  void Btn_Panel2Socket() {
    if (Use(kPlug)) {
      RunFreezer(true);
      SetFlag("SetBagM15Item1Panel2");
    } else if (IsFreezerRun) {
      // Only a running socket gives the plug back, so tapping an empty one yields nothing.
      Give(kPlug);
      RunFreezer(false);
      SetFlag("GetBagM15Item1");
    }
  }

  void Btn_Panel1Socket() {
    if (Use(kPlug)) {
      RunFan(true);
      SetFlag("SetBagM15Item1Panel1");
    } else if (IsFanRun) {
      Give(kPlug);
      RunFan(false);
      SetFlag("PullBagM15Item1Panel1");
    }
  }

  void Btn_Sheets() {
    // Takes effect at the next rise; a sheet already up keeps its picture until it settles.
    ChangeSprite = true;
    BedSheets->hitTarget = false;
  }

 private:
  Tween PausedBar(Image* bar, float end, Seconds duration, const char* failKey) {
    // DoFail ignores a second fail, so the other bar may still run out during a tableau.
    const Action fail = [this, failKey] { DoFail(failKey); };
    return tween::Fill(bar, end, duration).SetEase(Ease::Linear).OnComplete(fail).Pause();
  }

  void RunFreezer(bool on) {
    IsFreezerRun = on;
    ShowCable(*FreezerSocket, *FreezerLine, *FreezerLineDrop, on);
    FreezerTemperature->SetActive(!on);
    // The freezer's bar runs while the power is off, the reverse of the fan's. Pausing keeps the
    // progress: after 5s unplugged, 7s are left.
    on ? thaw_.Pause() : thaw_.Play();
  }

  void RunFan(bool on) {
    IsFanRun = on;
    ShowCable(*FanSocket, *FanLine, *FanLineDrop, on);
    Fan->sprite = FanSprites[on ? 1 : 0];
    FanTemperature->SetActive(on);
    on ? chill_.Play() : chill_.Pause();
    // LateUpdate returns at once when the fan is off, so a raised sheet has to be put down here.
    // The tug is undone too, so the sheet must be tapped again after each restart.
    SettleSheet();
    BedSheets->hitTarget = on;
    ChangeSprite = false;
    m_Time = 1s;
  }

  void SettleSheet() {
    Change = false;
    Bed->sprite = BedSprites[0];
    InVisiable(BedPhone, false);
  }

  Routine Tableau(std::string key) override {
    // A bar can run out while the phone is open, which would cover the tableau.
    MissionManager::Instance().CloseAllPop();
    if (key == "M15Cook") return Cook();
    if (key == "M15Freezer") return Flood();
    return key == "M15Fan" ? Freeze() : GoToWork();
  }

  Routine Cook() {
    Enter(Panel2);
    Enter(ManCook);
    co_await 1s;
    Play(effect_ManStairsTired);
    Swap(ManCook, ManCookFallen);
    co_await 1.5s;
  }

  Routine Flood() {
    Enter(Panel2);
    tween::Fade(FreezerWater, 1, 0.5s);
    co_await 0.8s;
    Play(effect_ManStairsTired);
    Enter(ManCookFallen);
    co_await 1.7s;
  }

  Routine Freeze() {
    Play(effect_ManStairsTired);
    // The bar can run out while the player is in the kitchen, which would hide the bedroom.
    Leave(Panel2);
    Swap(ManOnBed, ManChilled);
    Show(ManSoulFly);
    co_await tween::Move(ManSoulFly, {155, 375}, 3s).SetEase(Ease::Linear);
  }

  Routine GoToWork() {
    Play(effect_ManStairsTired);
    Leave(Panel2);
    Clothes->SetEnabled(false);
    Helmet->SetEnabled(false);
    Swap(ManOnBed, ManClothes);
    co_await 1s;
    Swap(ManClothes, ManClothesFallen);
    co_await 1.5s;
  }

  void ShowSuccess() override { Ending(); }

  Routine Ending() {
    Bag().Close();
    BlockInput();
    for (Node* distraction : {FanTemperature, FreezerTemperature, FreezerOpen, ToBedroom}) Leave(distraction);
    // Success can come while the kitchen is closed, and the ending plays there.
    Enter(Panel2);
    Enter(ManWait);
    tween::Move(ManWait, {-67, -130}, 2s);
    co_await 2.5s;
    Panel2Door->SetEnabled(true);
    Play(effect_DoorOpen);
    co_await 0.5s;
    Swap(ManWait, ManWaitHand);
    Enter(BlueMan);
    co_await 2s;
    Leave(BlueMan);
    Swap(ManWaitHand, End);
    Show(Colour);
    Play(effect_Colours);
    co_await 2s;
    co_await tween::Fade(BlackMask, 1, 1s).SetEase(Ease::Linear);
    Window_Result::PassAll();
  }

  Tween thaw_, chill_;  ///< the two bars, which keep their progress while they are paused
  bool IsFreezerRun = true, IsFanRun = false;
  Seconds m_Time{};           ///< until the sheet rises or falls
  bool Change = false;        ///< the sheet is up
  bool ChangeSprite = false;  ///< it has been tugged loose, and rises far enough to show the phone
};

COMPONENT(Mission15, Level) {
  FIELDS(ManOnBed, ManChilled, ManClothes, ManClothesFallen, FanTemperature, ManSoulFly, Bed, BedPhone,
         BedSheets, Clothes, Helmet, BedSprites, Fan, FanCold, FanSocket, FanLine, FanLineDrop, FanSprites);
  FIELDS(Panel2, ToBedroom, ManCook, ManCookFallen, FreezerTemperature, FreezerOpen, FreezerCold,
         FreezerSocket, FreezerLine, FreezerLineDrop, FreezerWater);
  FIELDS(ManWait, ManWaitHand, BlueMan, End, Panel2Door, Colour, BlackMask);
  HANDLERS(Btn_MovePanel, Btn_Panel1Socket, Btn_Panel2Socket, Btn_Sheets);
}

}  // namespace Brisel1
