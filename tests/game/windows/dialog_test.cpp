/*
 * Opens the game's dialogs over a running mission and checks what the answers do and whether the
 * clock stops and runs again as it should. Questions go through Window_CW, which calls back, opens
 * the shop or shows an advert, depending on the question and the answer. The later tests lay other
 * windows over the pause window, where the time scale is the shared state that is easily upset:
 * whatever closes must not start the clock while the pause window still stands.
 */
#include <functional>

#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/tips/window_already_buy_tip.h"
#include "game/windows/window_cw.h"
#include "game/windows/window_store.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

class DialogTest : public GameTest {
 protected:
  DialogTest() { Play("mission 5"); }
};

TEST_F(DialogTest, EitherAnswerResumesButOnlyYesLeaves) {
  // Cancel has to come first, because Yes leaves the mission.
  for (const char* answer :
       {"press Btn_CWCancel\n expect hidden Window_Start", "press Btn_CWYes\n expect shown Window_Start"}) {
    OPEN_WINDOW(Window_CW).BackToHome();
    EXPECT_EQ(Time::Scale(), 0);
    Play(answer);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(DialogTest, ASkipNeedsThreeGoldAndOtherwiseOffersTheShop) {
  int skips = 0;
  // The 7 is the number put into the question. What decides is the purse: 2 gold are too few and 3
  // are enough.
  const auto offer = [&] { OPEN_WINDOW(Window_CW).ShowSkip(7, [&] { ++skips; }, {}); };
  GameDataManager::SetGold(2);
  offer();
  // In this raw string the \n inside the question is two characters and part of the expected text,
  // while the real line ends separate the steps.
  Play(R"(expect text CWContent Skip this for 7 gold?\nWe won't tell.
          press Btn_CWYes
          expect text Window_CW Out of gold
          press Btn_CWYes
          expect shown Window_Store
          press Btn_CloseWindow)");
  EXPECT_EQ(skips, 0);

  GameDataManager::SetGold(3);
  offer();
  Play("press Btn_CWYes");
  EXPECT_EQ(skips, 1);

  // A notice forgets the question before it.
  offer();
  OPEN_WINDOW(Window_CW).ShowADMaxConfirm();
  Play("expect hidden CWYNGo\n press Btn_CWYes\n expect hidden Window_CW");
  EXPECT_EQ(skips, 1);
}

TEST_F(DialogTest, TheShopCallsBackOnce) {
  int calls = 0;
  OPEN_WINDOW(Window_CW).GoShopYes([&] { ++calls; });
  Play("press Btn_CWYes\n press Btn_CloseWindow");
  // The second visit to the shop passes no callback. Were the first one kept, it would be called
  // again when the shop closes, and the count would be 2.
  OPEN_WINDOW(Window_CW).GoShop();
  Play("press Btn_CWYes\n press Btn_CloseWindow");
  EXPECT_EQ(calls, 1);
}

TEST_F(DialogTest, ThePauseWindowCanBeClosedDuringTheTutorial) {
  Play("mission 1\n expect shown Guide\n background\n foreground\n tap Window_Pause/Panel/Resume");
}

TEST_F(DialogTest, AWatchedAdvertSkipsOrPays) {
  int skips = 0;
  // Gives the advert network time to load an advert before one is requested.
  Wait(5s);
  OPEN_WINDOW(Window_CW).WatchADSkip([&] { ++skips; });
  // The reward button is tapped after 5.1 seconds of the advert. The 5 seconds after it let the
  // next advert load for the second half of the test.
  Play("press Btn_CWYes\n wait 5.1\n tap Advert/Panel/Earned\n wait 5");
  EXPECT_EQ(skips, 1);

  OPEN_WINDOW(Window_CW).ShowADConfirm();
  Play(
      "press Btn_CWYes\n wait 5.1\n tap Advert/Panel/Earned\n expect text Purse/Gold 1\n expect pref AdCount "
      "1");
}

TEST_F(DialogTest, ClosingThePauseWindowClosesTheTipsAndGivesBackTheTime) {
  Play("background\n foreground\n expect time stopped");
  // The tips lie over the pause window and are left open on purpose: closing the window below must
  // take them along and start the clock.
  OPEN_WINDOW(Window_AlreadyBuyTip);
  WindowManager::Instance().CloseWindow(WindowName::Window_Pause);
  Play("expect hidden Window_AlreadyBuyTip\n expect hidden Window_Pause\n expect time running");
}

// Whatever opens over the pause window or closes under it, the game runs again only when the player closes
// it.
TEST_F(DialogTest, BehindThePauseWindowTheClockStaysStopped) {
  struct Case {
    const char* what;
    std::function<void()> over;
  };
  // Opens an advert from the dialog and ends it with the named button, Earned for the reward or
  // Close for leaving early.
  const auto advert = [this](const char* close) {
    OPEN_WINDOW(Window_CW).ShowADConfirm();
    Play(std::string("press Btn_CWYes\n tap Advert/Panel/") + close + "\n expect hidden Advert");
  };
  const Case cases[] = {
      {"the tips", [] { OPEN_WINDOW(Window_AlreadyBuyTip).Close(); }},
      {"the bag's settings",
       [] {
         Bag().Btn_Setting();
         Bag().Btn_CloseSetting();
       }},
      {"the back-to-title question",
       [this] {
         Bag().Btn_Home();
         Play("press Btn_CWCancel");
       }},
      {"the shop", [] { OPEN_WINDOW(Window_Store).Close(); }},
      {"the dialog's advert, whose reward opens the shop", [&] { advert("Earned"); }},
      {"an advert closed early", [&] { advert("Close"); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Wait(5s);  // the advert network loads its next advert in game time
    Play("background\n foreground\n expect shown Window_Pause");
    each.over();
    Wait(1s);
    EXPECT_EQ(Time::Scale(), 0);
    // A second trip away finds the clock already stopped. That 0 must not be kept as the speed to
    // return to, or the resume below would leave time standing.
    Play("background\n wait 1\n foreground");
    EXPECT_EQ(Time::Scale(), 0) << "after the next trip away";
    // The rewarded advert leaves the shop open over the pause window, where it could take the tap
    // on Resume.
    WindowManager::Instance().CloseWindow(WindowName::Window_Store);
    Play("tap Window_Pause/Panel/Resume\n expect time running");
  }
}

TEST_F(DialogTest, TheGameRunsOnAtTheSpeedItHadBeforeItStopped) {
  Time::SetScale(2);  // as the developer panel does
  // The settings and then the pause window stop the game, one over the other. The speed to return
  // to is the 2 from before the first stop, neither the 0 found by the second nor a plain 1.
  Play("press Btn_Setting\n background\n foreground\n tap Window_Pause/Panel/Resume");
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(DialogTest, ClosingThePauseWindowClosesTheBagsSettings) {
  Play(R"(press Btn_Setting
          background
          foreground
          tap Window_Pause/Panel/Resume
          expect hidden Window_Pause
          expect hidden SettingBG)");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Brisel1
