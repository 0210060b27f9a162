/*
 * Checks the shop window: the hour's wait after twenty adverts, the display of the gold and the
 * request for a rating. Two clocks are at work: Pass moves the host's wall clock, from which the
 * wait is reckoned, while Wait and Frames let the game itself run and bring the window up to date.
 */
#include "engine/storage/preferences.h"
#include "game/data/game_data_manager.h"
#include "game/windows/window_store.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

class StoreTest : public GameTest {
 protected:
  void Pass(std::chrono::minutes time) { host.SetWallClock(host.WallClock() + time); }
  /// The hours and minutes of the wait.
  std::string ShownWait() {
    auto& store = OPEN_WINDOW(Window_Store);
    Frames();
    return store.m_WaitText->text.substr(0, 5);
  }
};

TEST_F(StoreTest, TheTwentiethAdvertStartsAnHoursWait) {
  // One below the limit, so the single advert watched here is the twentieth.
  GameDataManager::SetAdCount(19);
  Play("mission 5\n wait 5");
  OPEN_WINDOW(Window_Store);
  Play("press Btn_WatchAd\n wait 5.1\n tap Advert/Panel/Earned");
  Play("expect text Purse 1\n press Btn_WatchAd\n expect shown WaitPop\n press Btn_CloseWaitPop\n wait 2");
  EXPECT_EQ(ShownWait(), "00:59");
  Pass(30min);
  EXPECT_EQ(ShownWait(), "00:29");

  Play("press Btn_CloseWindow");
  // With the 30 minutes before, 61 have gone by, so the hour ends although the shop was closed
  // meanwhile.
  Pass(31min);
  OPEN_WINDOW(Window_Store);
  Play("expect pref AdCount 0\n expect pref AdCellTime 0\n press Btn_WatchAd\n expect hidden WaitPop");
}

TEST_F(StoreTest, AStoredStartThatIsNoTimeStartsTheWaitAndItEndsWhileTheShopShows) {
  // One text is no number, one is the lowest 64-bit value and one lies beyond 64 bits. Each must
  // lead to a wait of a full hour, which reads 00:59 as soon as a second has gone.
  for (const char* stored : {"soon", "-9223372036854775808", "99999999999999999999"}) {
    GameDataManager::SetAdCount(20);
    Preferences::SetString("AdCellTime", stored);
    EXPECT_THAT(ShownWait(), testing::AnyOf("01:00", "00:59")) << stored;
    Pass(60min);
    Frames();
    EXPECT_EQ(GameDataManager::AdCount(), 0);
    // The next limit waits its own hour.
    GameDataManager::SetAdCount(20);
    OPEN_WINDOW(Window_Store);
    Frames();
    EXPECT_EQ(GameDataManager::AdCount(), 20) << "after " << stored;
  }
}

TEST_F(StoreTest, TheCountComesBackBelowAThousand) {
  GameDataManager::SetGold(1000);
  OPEN_WINDOW(Window_Store);
  Play("expect hidden Purse/Gold\n expect shown Purse/InfiniteGold");
  GameDataManager::SetGold(999);
  GameDataManager::RefreshAllGold();
  Play("expect text Purse/Gold 999\n expect hidden Purse/InfiniteGold");
}

TEST_F(StoreTest, AsksForARatingFromTheFourthMissionUntilItIsGiven) {
  Play(R"(config {"AppConst": {"LikeUrl": "https://like.test/"}})");
  GameDataManager::m_Platform() = GamePlatform::Taptap;
  // Opens the window anew at each call, so the answer follows the mission and the rating as they
  // stand then.
  const auto asks = [] { return OPEN_WINDOW(Window_Store).m_TapLikeGo->IsActiveInHierarchy(); };
  GameDataManager::SetMission(3);
  EXPECT_FALSE(asks());
  GameDataManager::SetMission(4);
  EXPECT_TRUE(asks());
  Play("press Btn_Evaluate\n press Btn_CWYes");
  EXPECT_THAT(host.openedUrls, testing::ElementsAre("https://like.test/"));
  EXPECT_FALSE(asks());
}

}  // namespace
}  // namespace Brisel1
