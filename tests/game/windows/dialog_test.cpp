#include "game/data/game_data_manager.h"
#include "game/tips/window_already_buy_tip.h"
#include "game/windows/window_cw.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

class DialogTest : public GameTest {
 protected:
  DialogTest() { Play("mission 5"); }
};

TEST_F(DialogTest, EitherAnswerResumesButOnlyYesLeaves) {
  for (const char* answer :
       {"press Btn_CWCancel\n expect hidden Window_Start", "press Btn_CWYes\n expect shown Window_Start"}) {
    GameDataManager::GamePause(0);
    OPEN_WINDOW(Window_CW).BackToHome();
    Play(answer);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(DialogTest, ASkipNeedsThreeGoldAndOtherwiseOffersTheShop) {
  int skips = 0;
  const auto offer = [&] { OPEN_WINDOW(Window_CW).ShowSkip(7, [&] { ++skips; }, {}); };
  GameDataManager::SetGold(2);
  offer();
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
  OPEN_WINDOW(Window_CW).GoShop();
  Play("press Btn_CWYes\n press Btn_CloseWindow");
  EXPECT_EQ(calls, 1);
}

TEST_F(DialogTest, ThePauseWindowCanBeClosedDuringTheTutorial) {
  Play("mission 1\n expect shown Guide\n background\n foreground\n tap Window_Pause/Panel/Resume");
}

TEST_F(DialogTest, AWatchedAdvertSkipsOrPays) {
  int skips = 0;
  Wait(5s);
  OPEN_WINDOW(Window_CW).WatchADSkip([&] { ++skips; });
  Play("press Btn_CWYes\n wait 5.1\n tap Advert/Panel/Earned\n wait 5");
  EXPECT_EQ(skips, 1);

  OPEN_WINDOW(Window_CW).ShowADConfirm();
  Play(
      "press Btn_CWYes\n wait 5.1\n tap Advert/Panel/Earned\n expect text Purse/Gold 1\n expect pref AdCount "
      "1");
}

TEST_F(DialogTest, ClosingThePauseWindowClosesTheTipsAndGivesBackTheTime) {
  Play("background\n foreground\n expect time stopped");
  OPEN_WINDOW(Window_AlreadyBuyTip);
  WindowManager::Instance().CloseWindow(WindowName::Window_Pause);
  Play("expect hidden Window_AlreadyBuyTip\n expect hidden Window_Pause\n expect time running");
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
