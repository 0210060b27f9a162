/*
 * Tests the adapter between the ad manager and the MAX SDK with a scripted SDK in place of the
 * real one. Launch boots the game with a settings record, installs the script as the plugin and
 * schedules the registration. From then on a test plays the SDK's part: it calls the
 * initialization callback and sends events for single units. Requests to the SDK, game events and
 * callbacks all land in the fixture's journal, so their order can be checked.
 */
#include <algorithm>
#include <set>

#include "core/platform/platform.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/ads/max/max_ad_sdk.h"
#include "sdk/ads/max/max_sdk_adapter.h"

namespace {

using namespace Z_SDK;
using namespace testing;
using Event = MaxSdk::AdEvent::Type;
using enum EventCenterName;

/// Answers only when the test tells it to. Its rewarded unit is "reward".
struct ScriptedSdk : MaxSdk {
  explicit ScriptedSdk(std::vector<std::string>& journal) : journal(journal) {}

  void SetSdkKey(const std::string& value) override { key = value; }
  void InitializeSdk(std::function<void(ConsentDialogState)> callback) override { onInitialized = callback; }
  void SetMuted(bool) override {}
  void SetHasUserConsent(bool) override { journal.push_back("consent"); }
  std::string Version() const override { return "1"; }
  void ShowMediationDebugger() override {}
  void ShowCreativeDebugger() override {}
  void Subscribe(AdKind kind, Listener listener) override { listeners.emplace_back(kind, listener); }
  void Load(AdKind, const std::string& unit) override { journal.push_back("load " + unit); }
  // A unit becomes ready with its first Loaded event and stays so, since neither Show nor a later
  // event takes it out again.
  bool IsReady(AdKind, const std::string& unit) const override { return ready.contains(unit); }
  void Show(AdKind, const std::string& unit) override { journal.push_back("show " + unit); }

  // Plays one SDK event to the listeners of the matching kind. The revenue and the same error text
  // go along with every event, whatever its type.
  void Send(const std::string& unit, Event type, double revenue = 0) {
    if (type == Event::Loaded) ready.insert(unit);
    for (const auto& [kind, listener] : listeners) {
      // The unit name decides the kind: "reward" goes to rewarded listeners alone, while "one" and
      // "two" go to all the others. Both interstitial units therefore reach the same listeners,
      // which must tell them apart by the unit in the event.
      if ((kind == AdKind::Rewarded) != (unit == "reward")) continue;
      listener({type, unit, {"Network", unit, "FORMAT", revenue}, {"NoFill", "sold out"}});
    }
  }

  std::vector<std::string>& journal;
  std::string key;
  std::function<void(ConsentDialogState)> onInitialized;
  std::vector<std::pair<AdKind, Listener>> listeners;
  std::set<std::string> ready;
};

class MaxAdapter : public AdsTest {
 protected:
  static constexpr char kRecord[] = R"({"sdkKey": "secret-key", "RewardVideoCodeID_Android": "reward",
      "InterteristalCodeID_Android": "one", "InterteristalCodeID2_Android": "two"})";

  // The record is pasted in as raw JSON, so a case can also pass null or a string instead of an
  // object.
  void Launch(const std::string& record = kRecord) {
    Boot(R"({"MaxSdkAsset": )" + record + "}");
    // The plugin is replaced before registration is scheduled, so that the adapter finds the
    // script and not an earlier SDK. Each launch gets a fresh script with no units ready.
    MaxSdk::Plugin() = sdk = std::make_shared<ScriptedSdk>(journal);
    MaxAdSDKRegister::RegisterSoon();
  }
  void StartUnits() {
    Launch();
    // Registration comes between 3.3 and 3.5 s after the launch. Before that the initialization
    // callback is empty, and calling it would throw.
    Wait(3.5s);
    sdk->onInitialized(MaxSdk::ConsentDialogState::DoesNotApply);
    NoteEvents({RewardComplete, RewardClose, RewardFail, InterstitialClose, AdClose, "AppLovinLoadFailed"});
    // Drops the first load requests, so that tests begin with an empty journal and with loads that
    // are still unanswered.
    Take();
  }
  AdCallbacks NotingCallbacks() {
    const auto noting = [this](const std::string& what) {
      return [this, what](const AdInfo& info) { journal.push_back(what + " " + info.adType); };
    };
    return {noting("received"), noting("started"), noting("closed")};
  }

  std::shared_ptr<ScriptedSdk> sdk;
};

TEST_F(MaxAdapter, RegistersLateAndLoadsItsUnitsOnceTheSdkHasStarted) {
  Launch();
  Wait(3.3s);
  EXPECT_EQ(sdk->key, "");
  Wait(0.2s);
  EXPECT_EQ(sdk->key, "secret-key");
  EXPECT_TRUE(ZSDK::Instance().IsSdkInit());
  EXPECT_EQ(Platform::PlatformEnum(), PlatformEnum::IOS_GP);
  EXPECT_FALSE(Ads().IsRewardAdOk());

  sdk->onInitialized(MaxSdk::ConsentDialogState::Applies);
  // The SDK may report its start twice, and the units must still be loaded just once.
  sdk->onInitialized(MaxSdk::ConsentDialogState::Unknown);
  EXPECT_THAT(Take(), ElementsAre("load reward", "load one", "load two", "consent"));
  EXPECT_EQ(TimesLogged("secret-key"), 0);
}

TEST_F(MaxAdapter, WithoutARecordOrAKeyTheSdkIsNotStarted) {
  // The three records are a null, a string that holds broken JSON, and a readable object. The flag
  // tells whether the missing-record error is expected, and it is compared with the number of such
  // errors as 1 or 0. The third case is reported by the log line counted after the loop.
  const std::pair<std::string, bool> cases[] = {
      {"null", true}, {R"("{\"sdkKey\": \"secret-key")", true}, {R"({"sdkKey": ""})", false}};
  for (const auto& [record, isError] : cases) {
    Launch(record);
    Wait(4s);
    EXPECT_FALSE(sdk->onInitialized);
    // Starts with old text to show that the call overwrites it even when there is no reason to
    // give.
    std::string why = "stale";
    EXPECT_FALSE(Ads().IsRewardAdOk(why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(std::ranges::count(TakeErrors(), "MaxSdkAsset is NULL  无法加载广告"), isError) << record;
  }
  EXPECT_EQ(TimesLogged("==MaxSdkKey is NULL "), 1);
  EXPECT_EQ(TimesLogged("secret-key"), 0);
}

TEST_F(MaxAdapter, ARewardedShowReportsEachStepAndReloadsASecondLater) {
  StartUnits();
  std::vector<AdInfo> records;
  for (const auto name : {AdPlayInfo, AdRevenue}) {
    EventCenter::AddEvent(this, name,
                          [&](const std::any& info) { records.push_back(std::any_cast<AdInfo>(info)); });
  }
  // The ecpm is the revenue times 1000, so 0.0042 gives 4.2. The negative revenue sent below is
  // passed on as it is, but its ecpm is held at 0.
  sdk->Send("reward", Event::Loaded, 0.0042);
  Ads().ShowRewardAd(NotingCallbacks());
  sdk->Send("reward", Event::RevenuePaid, -0.5);
  sdk->Send("reward", Event::RewardReceived);
  sdk->Send("reward", Event::Hidden);
  // The reload is due one second after the ad is hidden: nothing at 0.9 s, and the load by 1.1 s.
  Wait(0.9s);
  EXPECT_THAT(Take(), ElementsAre("started reward", "show reward", "RewardComplete", "received reward",
                                  "RewardClose", "closed reward"));
  Wait(0.2s);
  EXPECT_THAT(Take(), ElementsAre("load reward"));

  ASSERT_THAT(records, SizeIs(2));
  EXPECT_DOUBLE_EQ(records[0].ecpm, 4.2);
  EXPECT_EQ(records[0].ad_source, "Network");
  EXPECT_EQ(records[1].ecpm, 0);
  EXPECT_EQ(records[1].revenue, -0.5);
}

TEST_F(MaxAdapter, AFailedLoadIsExplainedAndRetriedAfterFiveSeconds) {
  StartUnits();
  // Two units fail but one announcement is expected, so the event is not sent for every failed
  // load.
  sdk->Send("reward", Event::LoadFailed);
  sdk->Send("one", Event::LoadFailed);
  std::string why;
  EXPECT_FALSE(Ads().IsInterAdOk(why));
  EXPECT_EQ(why, "errorCode:NoFill  errorMessage:sold out");
  Wait(4.9s);
  EXPECT_THAT(Take(), ElementsAre("AppLovinLoadFailed"));
  // The two waits add up to 5.1 s and so enclose the retry at 5 s.
  Wait(0.2s);
  EXPECT_THAT(Take(), ElementsAre("load reward", "load one"));

  sdk->Send("reward", Event::Loaded);
  EXPECT_TRUE(Ads().IsRewardAdOk(why));
  EXPECT_EQ(why, "");
}

TEST_F(MaxAdapter, AFailedDisplayReloadsAtOnceAndFailsOnlyAReward) {
  StartUnits();
  sdk->Send("reward", Event::Loaded);
  Ads().ShowRewardAd(NotingReward());
  sdk->Send("reward", Event::DisplayFailed);
  sdk->Send("one", Event::DisplayFailed);
  // The reloads are requested during the events themselves, while "failed" comes last because the
  // manager runs its callbacks in the next update. The interstitial leaves nothing but its reload.
  Frames();
  EXPECT_THAT(Take(), ElementsAre("show reward", "RewardFail", "load reward", "load one", "failed"));
}

TEST_F(MaxAdapter, AFirstLoadThatNeverAnswersIsStartedAgain) {
  StartUnits();
  // Asking whether a reward is ready is what starts an overdue load again. The journal is emptied
  // after the wait, so that just the effect of the question is counted.
  const auto reloadsAfter = [&](Seconds wait) {
    Wait(wait);
    Take();
    EXPECT_FALSE(Ads().IsRewardAdOk());
    return !Take().empty();
  };
  // A silence of 20 s is still accepted and 21 s is not. The restarted load is not repeated a
  // second later.
  EXPECT_FALSE(reloadsAfter(20s));
  EXPECT_TRUE(reloadsAfter(1s));
  EXPECT_FALSE(reloadsAfter(1s));
  sdk->Send("reward", Event::LoadFailed);
  // After an answer, even a failure, the question no longer restarts anything. The usual retry
  // falls within the 60 s and is dropped with the journal.
  EXPECT_FALSE(reloadsAfter(60s));
}

TEST_F(MaxAdapter, TheSecondInterstitialGoesFirstAndGrantsNothing) {
  StartUnits();
  sdk->Send("one", Event::Loaded);
  Ads().ShowInterstitialAd();
  // Interstitials must be 6 s apart, or the second show would be refused.
  Wait(6s);
  sdk->Send("two", Event::Loaded);
  // Both units are ready now, and "two" is chosen. Closing it reports no reward.
  Ads().ShowInterstitialAd(Noting("callback"), ADTYPE::A_Auto);
  sdk->Send("two", Event::Hidden);
  Wait(1.1s);
  EXPECT_THAT(Take(),
              ElementsAre("show one", "show two", "InterstitialClose", "AdClose", "callback", "load two"));
  EXPECT_EQ(UserData::GetData().adInterCount, 1);
}

TEST_F(MaxAdapter, ABetterPayingInterstitialReplacesHalfOfTheRewardedShows) {
  StartUnits();
  const auto replacedOf200 = [&] {
    for (int i = 0; i < 200; ++i) MaxSdkAdapter::Create()->ShowRewardAd2();
    return std::ranges::count(Take(), "show two");
  };
  sdk->Send("two", Event::Loaded, 0.005);
  // Only one of the conditions holds at first. With both units ready at an equal 0.005 there is
  // still no replacement, as the interstitial must pay more. At 0.005 against 0.003 about half of
  // the 200 shows change over, and the margin of 25 is some three and a half standard deviations.
  EXPECT_EQ(replacedOf200(), 0) << "the rewarded unit must be ready too";
  sdk->Send("reward", Event::Loaded, 0.005);
  EXPECT_EQ(replacedOf200(), 0);
  sdk->Send("reward", Event::Loaded, 0.003);
  EXPECT_NEAR(replacedOf200(), 100, 25);

  // The replacement is random, so the show is repeated until "two" comes up. Fifty misses in a row
  // at even odds are practically impossible. Each try first drops the entries of the one before.
  for (int i = 0; i < 50 && (journal.empty() || journal.back() != "show two"); ++i) {
    Take();
    Ads().ShowRewardAd(NotingCallbacks());
  }
  sdk->Send("two", Event::Hidden);
  // The player asked for a rewarded ad, so closing the interstitial that took its place also pays
  // the reward.
  EXPECT_THAT(Take(), ElementsAre("started interstital", "show two", "RewardComplete", "received reward",
                                  "InterstitialClose", "AdClose", "closed reward"));
}

}  // namespace
