/*
 * Runs adverts and the offline alert inside the whole game, with the network, the settings and the
 * time under the test's control. AdManager or AdvertCard puts a card into the scene, scripts tap
 * it by its path, and the callbacks collect the results, so a list of one element also shows that
 * the callback ran just once.
 */
#include "engine/scene/scene.h"
#include "game/data/game_data_manager.h"
#include "host/adverts/advert_card.h"
#include "host/native/native_dialog.h"
#include "sdk/ads/ad_manager.h"
#include "support/game_test.h"

namespace {

using namespace Brisel1;
using namespace testing;
using Z_SDK::AdManager;

class AdvertsInGame : public GameTest {
 protected:
  static bool IsAlertOpen() { return Scene::FindComponent<host::NativeDialog>() != nullptr; }

  // Closes the advert that it finds, so that the next call does not meet the same one.
  bool IsInterruptedAfter(Seconds wait) {
    Wait(wait);
    Play("mission 5");
    const bool shown = Scene::Find("Advert") != nullptr;
    if (shown) Play("tap Advert/Panel/Unrewarded");
    return shown;
  }
};

TEST_F(AdvertsInGame, AsShippedThePlayerIsNeverInterrupted) {
  EXPECT_FALSE(IsInterruptedAfter(200s));
  Play("key escape\nwait 10");
  EXPECT_FALSE(IsAlertOpen());
  EXPECT_FALSE(app->IsQuitting());
  EXPECT_TRUE(AdManager::Instance().IsRewardAdOk());
}

TEST_F(AdvertsInGame, ConfiguredInterstitialsKeepTheirDistance) {
  Play(R"(config {"MaxSdkAsset": {"InterteristalCodeID_Android": "house-interstitial"}})");
  // Takes off the time already run, so the wait ends at second 178 however long the start took.
  // The next 3 seconds bring the first advert; after it, 3 seconds are too few and 4 more are
  // enough.
  EXPECT_FALSE(IsInterruptedAfter(Seconds(178 - Time::Now())));
  EXPECT_TRUE(IsInterruptedAfter(3s));
  EXPECT_FALSE(IsInterruptedAfter(3s));
  EXPECT_TRUE(IsInterruptedAfter(4s));
  EXPECT_EQ(GameDataManager::Gold(), 0);
}

TEST_F(AdvertsInGame, TheCountdownRunsInAPauseButNotInTheBackground) {
  Wait(4s);
  std::vector<bool> results;
  AdManager::Instance().ShowRewardAd([&](bool earned) { results.push_back(earned); });
  // Scale 0 stops scaled time, so the countdown has to run on another clock. The 10 seconds in the
  // background must not count, or fewer than 5 would be left.
  Time::SetScale(0);
  Play("background\nwait 10\nforeground\nexpect text SecondsLeft 5");
  Play("tap Advert/Panel/Earned\nwait 0.1");
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdvertsInGame, ASecondAdvertOverTheFirstFailsAndIsLoadedAgain) {
  Play(R"(config {"MaxSdkAsset": {"InterteristalCodeID_Android": "house-interstitial"}})");
  Wait(4s);
  std::vector<bool> results;
  AdManager::Instance().ShowInterstitialAd();
  AdManager::Instance().ShowRewardAd([&](bool earned) { results.push_back(earned); });
  // Nobody taps a card here: the single false is the refusal of the reward advert, given while the
  // interstitial is still open.
  Wait(0.5s);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_TRUE(AdManager::Instance().IsRewardAdOk());
}

TEST_F(AdvertsInGame, TheCardsWordsFitInEveryLanguage) {
  for (int language = 1; language <= 7; ++language) {
    Play(fmt::format("pref Language {}\nrestart", language));
    host::AdvertCard::Show(1, [](bool) {});
    host::AdvertCard::Show(std::nullopt, [](bool) {});
    Play("wait 0.5\nexpect fits\nexpect shown Advert/Panel/Earned\nexpect fits");
  }
}

TEST_F(AdvertsInGame, OfflineTheAlertComesOnlyAfterTheFirstMissionAndQuits) {
  host.networkReachable = false;
  Play("mission 1\nwait 10");
  EXPECT_FALSE(IsAlertOpen());
  Play("mission 5\nwait 3.1");
  ASSERT_TRUE(IsAlertOpen());
  Wait(1s);
  Tap(Scene::Find("FirstButton"));
  Frames();
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(AdvertsInGame, TheGameIsPlayableWithoutUsableRecords) {
  // Put in for {0}, the first makes each record a JSON null and the second a JSON text where a
  // record belongs. The doubled braces come out of the formatting as single ones.
  for (const std::string broken : {"null", R"("{malformed")"}) {
    Play(fmt::format(R"(config {{"MaxSdkAsset": {0}, "AnalyzeAsset": {0}, "GameLink": {0}}})", broken));
    Play("wait 4\nexpect error MaxSdkAsset is NULL\nmission 5\npick BagM1Item1\nexpect bag BagM1Item1");
    EXPECT_FALSE(AdManager::Instance().IsRewardAdOk());
  }
}

}  // namespace
