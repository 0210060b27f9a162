#include <utility>

#include "game/data/game_data_manager.h"
#include "game/windows/window_result.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_manager.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

using Z_SDK::ADTYPE;

/// Always ready; notes what it is asked to show (+) and hide (-).
struct Network : Z_SDK::AdBase {
  bool IsBannerReady(ADTYPE) override { return true; }
  bool IsCubeReady(ADTYPE) override { return true; }
  bool IsInterAdReady(ADTYPE) override { return true; }
  void ShowBannerAd(ADTYPE) override { calls += "+banner"; }
  void HideBannerAd() override { calls += "-banner"; }
  void ShowClueAd(ADTYPE) override { calls += "+clue"; }
  void HideClueAd() override { calls += "-clue"; }
  void ShowInterstitialAd(ADTYPE) override { calls += "+full"; }

  std::string calls;
};

/// What each moment of a mission asks for on one platform.
struct Expected {
  const char* name;
  GamePlatform platform;
  const char *opening, *pause, *fail, *gallery, *success;
};

// PrintToStringParamName takes the test's name from this output, so a row's name must hold
// letters, digits or underscores and be unique.
void PrintTo(const Expected& row, std::ostream* out) { *out << row.name; }

class AdvertsTest : public GameTest, public testing::WithParamInterface<Expected> {
 protected:
  // No other network, on a channel that then asks for no real name.
  AdvertsTest()
      : GameTest(R"({"HouseAdverts": {"enabled": false}, "BuildSet": {"channelName": "GooglePlay"}})") {}
};

// An empty text means that nothing may be requested. Without adverts the gallery still hides the
// clue advert, hence its "-clue".
INSTANTIATE_TEST_SUITE_P(
    , AdvertsTest,
    testing::Values(Expected{"Google", GamePlatform::Google, "+banner", "", "", "-clue+clue", "-banner+clue"},
                    Expected{"Oppo", GamePlatform::Oppo, "+banner", "+full", "+full", "-clue",
                             "-banner+clue+full"},
                    Expected{"NoAdverts", GamePlatform::IsWhiteBag, "", "", "", "-clue", ""}),
    testing::PrintToStringParamName());

TEST_P(AdvertsTest, EachMomentAsksForThePlatformsAdverts) {
  const Expected& expected = GetParam();
  // The platform has to be set before the mission starts, since the opening already requests a
  // banner.
  GameDataManager::m_Platform() = expected.platform;
  GameDataManager::IsWhiteBag() = expected.platform == GamePlatform::IsWhiteBag;
  const auto network = Z_SDK::AdBase::CreateObj<Network>(ADTYPE::A_Auto);
  Z_SDK::AdManager::Instance().AdCtr().RegisterAd(network);
  const auto calls = [&] {
    Wait(7s);  // the least time between two interstitials
    // Hands over the record and clears it, so the next check sees just what came after this one.
    return std::exchange(network->calls, {});
  };

  Play("mission 5");
  EXPECT_EQ(calls(), expected.opening);
  Play("background\nforeground\ntap Window_Pause/Panel/Resume");
  EXPECT_EQ(calls(), expected.pause);
  Window_Result::Fail(0);
  EXPECT_EQ(calls(), expected.fail);
  Play("press Btn_Collect\nwait 1\npress Btn_UnLockPopClose\npress Btn_CloseCollect");
  EXPECT_EQ(calls(), expected.gallery);
  Window_Result::Succ();
  EXPECT_EQ(calls(), expected.success);
  // The last window hides both adverts on all three platforms, even where none was shown, so
  // Expected has no field for it.
  Window_Result::PassAll();
  EXPECT_EQ(calls(), "-banner-clue");
}

}  // namespace
}  // namespace Brisel1
