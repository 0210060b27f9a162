/*
 * Ends missions through the calls of Window_Result and checks what is then shown, saved and
 * opened, then follows the slider of Window_Collect from page to page. Scripts given to Play and
 * direct calls act on the same game state, so their order is part of each test.
 */
#include "game/data/game_data_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_collect.h"
#include "game/windows/window_result.h"
#include "game/windows/window_start.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

class ResultTest : public GameTest {
 protected:
  ResultTest() { Play("mission 5"); }
};

TEST_F(ResultTest, SuccessOnlyRaisesTheProgress) {
  Play("mission 1");
  UIRoot::Instance().m_LoadingBg->hitTarget = true;
  Window_Result::Succ();
  Play(
      "expect success\n expect ready\n expect pref Mission 1\n expect shown NextClickEffect\n press "
      "Btn_Restart");

  Play("mission 5");
  // The mission being played is 5, and success stores it only over a lower one: 7 stays 7, 3
  // becomes 5.
  for (const auto& [before, after] : {std::pair{7, 7}, {3, 5}}) {
    GameDataManager::SetMission(before);
    Window_Result::Succ();
    EXPECT_EQ(GameDataManager::Mission(), after);
  }
  Play("expect hidden NextClickEffect\n press Btn_Other\n expect playing\n expect shown Window_Start");
}

TEST_F(ResultTest, AnEndingIsNewOnlyOnce) {
  Window_Result::Fail(1);
  Play(R"(expect fail 1
          expect setting Collect1
          expect shown NewImage
          press Btn_Restart
          expect playing)");
  // Another ending comes between, so the second Fail(1) shows the result anew, and NewImage must
  // stay away because ending 1 is already recorded.
  Window_Result::Fail(0);
  Play("expect hidden Ending1\n press Btn_Restart");
  Window_Result::Fail(1);
  Play(R"(expect hidden NewImage
          press Btn_Collect
          expect shown UnLockPop
          expect setting IsClickCollect1
          wait 1
          press Btn_UnLockPopClose
          expect text UnLockCollectCount 2
          expect text AllCollectCount 42
          expect shown Tile0/New
          expect hidden Tile1/New
          tap Tile2/Locked
          expect shown LockPop)");
}

TEST_F(ResultTest, PassingAllIsSavedAndOpensTheGalleryOnNoEnding) {
  Window_Result::PassAll();
  Play(R"(expect passall
          expect setting PassAllLevel
          expect hidden BtnTapTap
          expect hidden Onwards/MoreGameButton
          press Btn_Collect
          expect shown Window_Collect
          expect hidden UnLockPop)");
}

TEST_F(ResultTest, MoreGamesListsThoseWithAnAddress) {
  Play(
      R"(config {"MakerLinks": {"OtherGamesGoogle": ["https://g.test/1"]}, "AppConst": {"LikeUrl": "https://like.test/"}})");
  Play("mission 5");
  Window_Result::PassAll();
  Play("press Btn_Like\n press Btn_MoreGame\n expect hidden Games/OtherGameButton2\n press Btn_OtherGame 1");
  EXPECT_THAT(host.openedUrls, testing::ElementsAre("https://like.test/", "https://g.test/1"));
}

TEST_F(ResultTest, GalleryTurnsOnePageAtATimeAndJumpsToAnEnding) {
  auto& gallery = OPEN_WINDOW(Window_Collect);
  // The second press falls into the turn that the first began and adds nothing: after 2 seconds
  // the slider stands one page on, at -640.
  Play("expect hidden BtnLeft\n press Btn_SliderRight\n press Btn_SliderRight\n wait 2");
  EXPECT_EQ(gallery.HSlider->position.x, -640);

  Play("press Btn_SliderRight");
  // Asked for while the slider is still turning, the jump must win and leave it at 0, the page of
  // ending 2.
  gallery.Btn_UnLockClick(2);
  Wait(2s);
  EXPECT_EQ(gallery.HSlider->position.x, 0);

  // Twelve endings share a page 640 wide, both counted from 0: ending 35 gives 35 / 12 = 2 and so
  // -1280, ending 36 gives 3 and so -1920. The position is read without a wait.
  for (const auto& [ending, page] : {std::pair{11, 0}, {12, 1}, {35, 2}, {36, 3}, {41, 3}, {42, 3}}) {
    gallery.Btn_UnLockClick(ending);
    EXPECT_EQ(gallery.HSlider->position.x, page * -640) << ending;
  }
  Play("expect hidden BtnRight");
}

TEST_F(ResultTest, ItStillOpensAfterTheDevelopersResetOfTheSaves) {
  WindowManager::Instance().GetWindow<Window_Start>(WindowName::Window_Start)->Btn_LockMission();
  Window_Result::Succ();
  Play("expect success");
}

}  // namespace
}  // namespace Brisel1
