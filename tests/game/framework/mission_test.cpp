/*
 * Checks the course of a mission: its single outcome, what closing or pausing it cancels, and the
 * panels, pop-ups, hints and guide shown over it. Much of this is delayed, so the tests wait to
 * just before and just after a moment to pin down its timing. Input blocking is read from the
 * loading background, which takes the taps while it blocks.
 */
#include "game/data/game_data_manager.h"
#include "game/mission/drag_base.h"
#include "in_mission.h"

namespace Brisel1 {
namespace {

using MissionTest = InMission;

TEST_F(MissionTest, OneRunHasOneOutcome) {
  // M1Trip leads to fail 0 and M1Drop to fail 1, so seeing 0 before and after the wait shows that
  // the first call stands.
  Mission().DoFail("M1Trip");
  Mission().DoFail("M1Drop");
  Mission().Succ();
  Play("expect fail 0\nwait 5\nexpect fail 0\nexpect collect CollectM4 1\npress Btn_Restart");
  EXPECT_EQ(GameDataManager::Mission(), 0);

  Mission().Succ();
  Mission().DoFail("M1Drop");
  Play("wait 5\nexpect success\nexpect collect CollectM4 1");
}

TEST_F(MissionTest, NothingOfAClosedMissionHappensLater) {
  auto& panel = Prop<PanelBase>("Panel");
  panel.m_IsDrakOpenClose = {true, true};
  panel.Btn_Open();
  Mission().DoFail("M1Trip");
  Mission().Success(1s);
  Wait(0.2s);
  // The panel's fade, the failure and the delayed success are all still pending here. Closing must
  // drop them and free the input at once.
  MissionManager::Instance().CloseMissionNow();
  EXPECT_FALSE(InputIsBlocked());
  MissionManager::Instance().ClosePanel();
  Play("wait 5\nexpect playing\nexpect collect CollectM4 0\nexpect hidden LoadingBg");
}

TEST_F(MissionTest, TheBackgroundFreezesATableauAndComingBackOpensThePauseWindow) {
  Mission().DoFail("M1Trip");
  Play("background\nwait 10\nexpect playing\nforeground\ntap Window_Pause/Panel/Resume\nexpect fail 0");
  // The outcome is already on show now, so coming back must not open the pause window.
  Play("background\nforeground\nwait 0.1\nexpect hidden Window_Pause");
}

TEST_F(MissionTest, PopUpsCloseNewestFirstAndDimTheSceneWhileOneOfThemWantsIt) {
  const Ref<PopBase> plain = Prop<PopBase>("Plain"), dimming = Prop<PopBase>("Dimming");
  plain->m_ShowBG = false;
  // Dimming is opened twice, which makes it the newest without stacking it twice: one close hides
  // it, and the background goes too because only Plain is left.
  for (PopBase* pop : {dimming, plain, dimming}) pop->Btn_Open();
  Play(
      "expect shown PopBGTrans\npress Btn_ClosePop\nexpect hidden Dimming\nexpect hidden PopBGTrans\nexpect "
      "shown Plain");
  Play("mission 5\nexpect ready\npick BagM1Item2");
  EXPECT_FALSE(plain || dimming);
}

TEST_F(MissionTest, APanelOpensBehindAFadeThatBlocksInputUntilItTurns) {
  auto& panel = Prop<PanelBase>("Panel");
  panel.SetActive(false);
  // The first flag asks for a fade on opening and the second for one on closing, so the panel
  // closes at once below.
  panel.m_IsDrakOpenClose = {true, false};
  panel.Btn_Open();
  Wait(0.45s);
  EXPECT_TRUE(InputIsBlocked() && !panel.node().active());
  Wait(0.1s);
  EXPECT_TRUE(!InputIsBlocked() && panel.node().active());
  Play("expect hidden LoadingBg");
  Mission().Btn_PanelClose();
  EXPECT_FALSE(panel.node().active());
}

TEST_F(MissionTest, ADraggedThingStopsAtItsBoundOnOneAxisAndFollowsOnTheOther) {
  auto& thing = Prop<DragBase>("Thing");
  thing.m_Max.x = 40;
  Play("drag Thing 100 -80");
  // The thing starts at {0, 300}: x stops at 40 instead of 100, and y follows freely to 220.
  EXPECT_EQ(thing.node().position.x, 40);
  EXPECT_NEAR(thing.node().position.y, 220, 1);
}

TEST_F(MissionTest, AChatGivesEachLineItsTypingTimeAndOneSecond) {
  Text& label = Node::Create("Bubble", &Mission().node()).AddComponent<Text>();
  bool finished = false;
  Mission().StartChat({label.node()}, {label}, {0, 0}, {"124", "125"}, [&] { finished = true; });
  Wait(1.1s);
  EXPECT_EQ(label.text, "OK");
  // Both lines end between 2.5 and 2.65 s: two pauses of a second and the typing time. Input is
  // still blocked when the callback has run.
  Wait(1.4s);
  EXPECT_TRUE(label.text == "Cancel" && !finished);
  Wait(0.15s);
  EXPECT_TRUE(finished && InputIsBlocked());
}

TEST_F(MissionTest, TheTopHintStaysThreeSecondsAfterTheLatestCall) {
  UIRoot::Instance().ShowTop(TextID::Ok);
  Wait(2s);
  UIRoot::Instance().ShowTop(TextID::Cancel);
  // This is 4.9 s after the first call, whose own three seconds must not hide the newer hint.
  Wait(2.9s);
  EXPECT_TRUE(UIRoot::Instance().m_TopText->enabled());
  Wait(0.2s);
  EXPECT_FALSE(UIRoot::Instance().m_TopText->enabled());
}

TEST_F(GameTest, TheGuideSwallowsTapsOutsideItsHoleAndThoseThatComeTooEarly) {
  Play("mission 1\nexpect shown Guide\ntap 146 700");
  const Guide& guide = *UIRoot::Instance().m_Guide;
  // The target is read at each tap because it changes with the guide's step, and it is local to
  // the guide, so it is converted to world space.
  const auto tapHole = [&] { Tap(guide.node().ToWorld()(guide.m_TargetPos)); };
  EXPECT_EQ(guide.m_OperationName, "Guide01");
  tapHole();
  tapHole();  // the order is still in the air
  EXPECT_EQ(guide.m_OperationName, "Guide02");
  Wait(1s);
  tapHole();
  tapHole();
  Play("expect success\nexpect setting HasGuide");
}

TEST_F(GameTest, TheTutorialSurvivesATapInItsFirstFrameAndAChangeOfTheWindowsShape) {
  Play("mission 1\npick BagM1Item2\nwait 1");
  // The shape changes while the tutorial is open, and its next steps must still be reachable by
  // tap.
  host.screenSize = {540, 1200};
  Play("wait 1\nselect BagM1Item2\npress Btn_Man\nexpect success");
}

TEST_F(MissionTest, AMissionThatEndsAsTheGameIsPausedDoesNotFreezeTheNextOne) {
  Play("background\nwait 0.1");
  // Success arrives while the game is paused, so the next mission becomes ready only if time runs
  // again.
  Mission().Succ();
  Play("foreground\npress Btn_Next\nwait 0.1\nexpect ready");
}

TEST_F(MissionTest, TheShopIsReachedFromTheTipsAndFromBesideAPopUp) {
  Play("pref Mission 4\npress Btn_Tip\npress Btn_GoStore\npress Btn_CloseWindow");
  Prop<PopBase>("Pop").Btn_Open();
  // An open pop-up replaces the settings button with one for the shop, and closing it swaps them
  // back.
  Play("expect hidden BtnSetting\npress Btn_GoStore\npress Btn_CloseWindow\npress Btn_ClosePop");
  Play("expect hidden StoreButton\npress Btn_Setting");
}

}  // namespace
}  // namespace Brisel1
