/*
 * Checks which network gets to show an ad: by language, by name, by weight, at random, or by
 * giving way after repeated picks. Most tests register fake networks, switch their readiness and
 * read from the journal who was asked. Others call the random draws or the loader of the weights
 * directly. Interstitials have a spacing of 6 s, so tests that show several wait in between.
 */
#include <algorithm>
#include <set>

#include "core/clock/get_server_time.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/ads/selection/ad_reward.h"

namespace {

using namespace Z_SDK;
using namespace testing;
using enum ADTYPE;

using Selection = AdsTest;

TEST_F(Selection, FollowsTheLanguagesPreferencesAndThenTheRegistrations) {
  Register(A_Honor);
  Register(A_OPPO);
  Network& tt = Register(A_TTAd);
  Network& admob = Register(A_Admob);
  const auto showBoth = [&] {
    Wait(6s);
    Ads().ShowInterstitialAd();
    Ads().ShowRewardAd(NotingReward());
    return Take();
  };
  // The language picks the preferred network: A_TTAd for "zh", otherwise A_Admob here. Once
  // A_Admob is not ready, the full-screen video of A_TTAd stands in for the interstitial, and the
  // reward goes to A_Honor, which was registered first.
  EXPECT_THAT(showBoth(), ElementsAre("A_Admob interstitial", "A_Admob reward"));
  host.deviceInfo.language = "zh";
  EXPECT_THAT(showBoth(), ElementsAre("A_TTAd interstitial", "A_TTAd reward"));
  host.deviceInfo.language = "en";
  admob.ready = false;
  tt.hasVideo = true;
  EXPECT_THAT(showBoth(), ElementsAre("A_TTAd video", "A_Honor reward"));
}

TEST_F(Selection, ANamedNetworkServesIfItIsReady) {
  Register(A_Admob);
  Network& oppo = Register(A_OPPO);
  // A second network under a used key is logged and ignored, so the fake one goes on serving.
  Ads().AdCtr().RegisterAd(AdBase::CreateObj<AdBase>(A_OPPO));
  EXPECT_EQ(TimesLogged("===已经创建过了:A_OPPO"), 1);
  Ads().ShowRewardAd(NotingReward(), A_OPPO);
  Ads().ShowExpressFeedAd(A_OPPO);
  oppo.ready = false;
  EXPECT_FALSE(Ads().IsRewardAdOk(A_OPPO));
  EXPECT_EQ(AdReward::IsRewardAdReady(A_GDT, Ads().AdCtr().m_AdDic).names, "A_Admob,");
  Ads().ShowRewardAd(NotingReward(), A_OPPO);
  // A banner for a named network that is not ready is not passed to another, whereas rewards and
  // clues fall back to A_Admob.
  Ads().AdCtr().ShowBannerAd(A_OPPO);
  Ads().AdCtr().ShowBannerAd(A_Config);
  Ads().AdCtr().ShowClueAd(A_OPPO);
  EXPECT_THAT(Take(), ElementsAre("A_OPPO reward", "A_OPPO feed", "A_Admob reward", "A_Admob clue"));
}

TEST_F(Selection, BannersComeFromARandomNetworkAndAreHiddenOnAll) {
  Register(A_Admob);
  Register(A_OPPO);
  Register(A_GDT).ready = false;
  // With two ready networks and even odds, 40 draws would miss one of them about once in 5 * 10^11
  // runs.
  for (int i = 0; i < 40; ++i) Ads().ShowBannerAd();
  EXPECT_THAT(Take(), AllOf(SizeIs(40), Contains("A_Admob banner"), Contains("A_OPPO banner"),
                            Not(Contains("A_GDT banner"))));
  Ads().HideBannerAd();
  // Hiding also reaches the network that is not ready, since its banner may have been shown
  // earlier.
  EXPECT_THAT(Take(), ElementsAre("A_Admob hide", "A_OPPO hide", "A_GDT hide"));
}

TEST_F(Selection, InterstitialsAreSixSecondsApartUnlessTheClockWasSetBack) {
  Register(A_Auto);
  Ads().ShowInterstitialAd();
  Wait(5s);
  EXPECT_FALSE(Ads().IsInterAdOk());
  // The attempt refused at 5 s must not restart the spacing, or the one at 6 s would fail too.
  Ads().ShowInterstitialAd();
  EXPECT_THAT(Take(), SizeIs(1));
  Wait(1s);
  Ads().ShowInterstitialAd();
  EXPECT_THAT(Take(), SizeIs(1));

  // The last show now lies a day in the future. Without a rule for negative gaps, interstitials
  // would stay blocked until the clock caught up.
  GetServerTime::SetNTPServerTime(GetServerTime::NTPServerTime() - 86400);
  EXPECT_TRUE(Ads().IsInterAdOk());
}

TEST_F(Selection, ANetworkPickedTwiceInARowComesLast) {
  Register(A_Admob);
  Network& oppo = Register(A_OPPO);
  // Sets the count as if A_Admob had been picked twice running, so A_OPPO goes first.
  Ads().AdCtr().lookCount = {A_Admob, 2};
  Ads().ShowRewardAd2();
  oppo.ready = false;
  Ads().ShowRewardAd2();
  EXPECT_THAT(Take(), ElementsAre("A_OPPO reward", "A_Admob reward"));
}

// The weights 100 and 300 add up to 400, so A covers 0 to 100 and B covers 100 to 400.
std::vector<ItemRandomObject> TwoCandidates() { return {{{100}, 0, "A", A_GDT}, {{300}, 1, "B", A_Admob}}; }

TEST_F(Selection, ADrawOnTheEdgeOfAShareGoesToAnyCandidate) {
  // Numbers inside a share, such as 50 or 101, give one certain candidate. On the edges 0 and 100
  // either may come, and 40 draws are enough to see both.
  const std::pair<int, std::set<std::string>> cases[] = {{50, {"A"}},  {99, {"A"}},     {101, {"B"}},
                                                         {399, {"B"}}, {0, {"A", "B"}}, {100, {"A", "B"}}};
  for (const auto& [drawn, expected] : cases) {
    std::set<std::string> picked;
    for (int i = 0; i < 40; ++i) picked.insert(AdRandomCtr::ItemAt(TwoCandidates(), drawn).name);
    EXPECT_EQ(picked, expected) << drawn;
  }
}

TEST_F(Selection, TheOtherDrawsFavourTheHeavyCandidate) {
  constexpr int kDraws = 2000;
  int single = 0, listed = 0;
  for (int i = 0; i < kDraws; ++i) {
    single += AdRandomCtr::GetRandomItem2(TwoCandidates()).name == "B";
    listed += AdRandomCtr::GetRandomList(TwoCandidates(), 1).at(0).name == "B";
  }
  // B holds 300 of 400, so about 1500 of 2000 single draws are expected. The list draw works
  // differently and favours B more, at about 1750.
  EXPECT_NEAR(single, 0.75 * kDraws, 150);
  EXPECT_NEAR(listed, 0.875 * kDraws, 150);
  EXPECT_EQ(AdRandomCtr::GetRandomList(TwoCandidates(), 2).at(0).name, "A");
}

TEST_F(Selection, TheWeightsDecideAmongTheReadyNetworks) {
  // A_VIVO has by far the largest weight but is not registered, so the shares are 1 to 3 and
  // A_Admob gets about 300 of 400 shows.
  AdRandomCtr::InitRandomConfig(R"({"cn": {}, "oneAdPlayMaxCount": 1000,
      "other": {"key": ["A_GDT", "A_Admob", "A_VIVO"], "value": [1, 3, 50]}})");
  Register(A_GDT);
  Register(A_Admob);
  for (int i = 0; i < 400; ++i, Frames())
    AdReward::ShowRewardAdConfig(Ads().AdCtr().lookCount, Ads().AdCtr().m_AdDic);
  EXPECT_THAT(journal, SizeIs(400));
  EXPECT_NEAR(std::ranges::count(journal, "A_Admob reward"), 300, 40);
}

TEST_F(Selection, TheThirdPickInARowGivesWayToAnotherNetwork) {
  AdRandomCtr::InitRandomConfig(
      R"({"cn": {}, "other": {}, "InterstitialAd": {"cn": {}, "other": {"key": ["A_OPPO"], "value": [1]}}})");
  Register(A_Admob);
  Register(A_OPPO);
  for (int i = 0; i < 4; ++i, Wait(6s)) Ads().ShowInterstitialAd(A_Config);
  // After two picks of A_OPPO the third goes to A_Admob although it has no weight, and that break
  // lets A_OPPO return.
  EXPECT_THAT(Take(), ElementsAre("A_OPPO interstitial", "A_OPPO interstitial", "A_Admob interstitial",
                                  "A_OPPO interstitial"));
}

TEST_F(Selection, LoadingTheWeightsStopsAtAFault) {
  AdRandomCtr::InitRandomConfig();
  EXPECT_THAT(AdRandomCtr::Current().otherInterstitialAd, Not(IsEmpty()));

  // The faults are an unknown name, a missing value, a missing "other", a negative weight and a
  // sum that is too large. Weights are stored times 100, so 21474836 becomes 2147483600, which
  // still fits an int, but adding the 300 before it does not.
  for (const std::string rest :
       {R"(, "A_Nobody"], "value": [3, 1]}, "other": {}})", R"(, "A_GDT"], "value": [3]}, "other": {}})",
        R"(], "value": [3]}})", R"(, "A_GDT"], "value": [3, -1]}, "other": {}})",
        R"(, "A_GDT"], "value": [3, 21474836]}, "other": {}})"}) {
    AdRandomCtr::InitRandomConfig(R"({"cn": {"key": ["A_Admob")" + rest);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << rest;
    // What was read before the fault is kept, here the first weight of 3 as 300. Nothing of the
    // configuration loaded earlier remains.
    EXPECT_THAT(AdRandomCtr::Current().cn, ElementsAre(testing::Field(&RandomObject::Weight, 300)));
    EXPECT_THAT(AdRandomCtr::Current().otherInterstitialAd, IsEmpty());
  }
}

}  // namespace
