/*
 * Checks that the title window stops drawing once nothing moves, which links it offers, and what
 * the developer buttons change in the saves.
 */
#include "game/data/game_data_manager.h"
#include "game/windows/window_start.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

using TitleTest = GameTest;

TEST_F(TitleTest, ComesToRestForAReturningPlayer) {
  // Saved before the restart, so that the new start already finds it.
  GameDataManager::SaveSetting("Mission1Finsh", "1");
  Play("restart");
  host.visible = true;
  Wait(5s);
  const int drawn = host.framesPresented;
  EXPECT_GT(drawn, 60);
  Wait(3s);
  // An equal count means that not one frame was presented in these 3 seconds.
  EXPECT_EQ(host.framesPresented, drawn);
}

TEST_F(TitleTest, ShowsTheLinksThatHaveAnAddressOnThisPlatform) {
  // An empty address hides its button but keeps its place in the list, so the second address still
  // belongs to button 2.
  Play(R"(config {"MakerLinks": {"Weibo": "https://w.test/", "OtherGamesGoogle": ["", "https://g.test/2"]}}
          expect hidden TaptapButton
          expect hidden OtherGameButton1
          expect hidden OtherGameButton3
          press Btn_Weibo
          press Btn_OtherGame 2)");
  EXPECT_THAT(host.openedUrls, testing::ElementsAre("https://w.test/", "https://g.test/2"));

  GameDataManager::m_Platform() = GamePlatform::Ios;
  OPEN_WINDOW(Window_Start);
  Play("expect hidden OtherGames");
}

TEST_F(TitleTest, DeveloperButtonsUnlockAndErase) {
  Play(R"(config {"BuildSet": {"db": 500}}
          press Btn_UnLockMission
          press Btn_SelectMission
          expect text NowSelectMission 26
          expect hidden Stop26/Open/Due
          press Btn_Back
          press Btn_LockMission
          restart
          expect shown FirstClick1)");
  EXPECT_EQ(GameDataManager::Mission(), 0);
}

}  // namespace
}  // namespace Brisel1
