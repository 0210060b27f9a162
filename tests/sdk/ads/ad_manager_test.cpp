/*
 * Drives the ad manager from both ends: the game's calls to show an ad, and the events or native
 * messages by which a network reports back. Events are gathered first and turned into callbacks in
 * the manager's next update, so the tests step frames between sending and checking. What happened
 * is compared in order through the fixture's journal, and reading the journal empties it.
 */
#include <thread>

#include "engine/storage/preferences.h"
#include "sdk/ads/ad_android.h"
#include "sdk/ads/ads_fixture.h"
#include "support/native_calls.h"

namespace {

using namespace Z_SDK;
using namespace testing;
using enum ADTYPE;

using AdFacade = AdsTest;

// The first show needs 180 s of scaled time: 179.5 s is too little, the 10 s at scale 0 do not
// count, and 0.6 s more make 180.1 s.
TEST_F(AdFacade, PacesInterstitialsByGameTimeAndTheClock) {
  Register(A_Auto);
  const auto showsAfter = [&](Seconds wait) {
    Wait(wait);
    Ads().ShowInterstitialAd_WaitTime();
    return !Take().empty();
  };
  EXPECT_FALSE(showsAfter(179.5s));
  Time::SetScale(0);
  EXPECT_FALSE(showsAfter(10s));
  Time::SetScale(1);
  EXPECT_TRUE(showsAfter(0.6s));

  // After a show two limits apply, a 5 s countdown and a 6 s spacing. At 5.1 s the countdown
  // permits and the spacing refuses, and that attempt starts the countdown again. So 4.5 s later
  // it is still refused, although 9.6 s have passed since the show, and at 5.1 s after the refusal
  // it succeeds.
  EXPECT_FALSE(showsAfter(4.9s));
  EXPECT_FALSE(showsAfter(0.2s)) << "permitted after 5 s, but spaced by 6 s";
  EXPECT_FALSE(showsAfter(4.5s)) << "the refused attempt used the permission up";
  EXPECT_TRUE(showsAfter(0.6s));
}

TEST_F(AdFacade, ACountdownThatEndsOnExactlyZeroStillPermits) {
  Register(A_Auto);
  Frames();
  // The wait is as long as one frame, so the next update brings it to exactly zero.
  Ads().SetInterstitialAdWaitTime(Time::Delta());
  Frames();
  EXPECT_TRUE(Ads().IsInterAd_WaitTimeOk());
}

TEST_F(AdFacade, RewardsFromOtherThreadsArriveOnTheMainThread) {
  constexpr int kThreads = 4, kEach = 25;
  int rewards = 0;
  // The callback compares thread ids, and the plain int needs no lock because it is touched on the
  // main thread alone. The stored reward count must already be raised when the callback runs.
  Ads().ShowRewardAd([&, main = std::this_thread::get_id()](bool earned) {
    EXPECT_TRUE(earned);
    EXPECT_EQ(std::this_thread::get_id(), main);
    EXPECT_EQ(UserData::GetData().adRewardCompleteCount, ++rewards);
  });
  std::vector<std::jthread> networks;
  for (int i = 0; i < kThreads; ++i) {
    networks.emplace_back([] {
      for (int n = 0; n < kEach; ++n) EventCenter::SendEvent(EventCenterName::RewardComplete);
    });
  }
  // Waits for 4 times 25, or 100 rewards, so a lost event shows as a timeout.
  EXPECT_TRUE(StepUntil([&] { return rewards == kThreads * kEach; }));
}

TEST_F(AdFacade, TurnsEventsIntoCallbacksInItsNextUpdate) {
  using enum EventCenterName;
  Ads().Init();  // must not subscribe again
  Ads().OnRewardClose = Noting("reward closed");
  Ads().OnAdClose = Noting("closed");
  Ads().ShowRewardAd(NotingReward());
  Ads().ShowInterstitialAd(Noting("interstitial closed"), A_Auto);

  // The callbacks are set once and serve every row, so the reward callback must still be there for
  // the failure in the third. A close without a reward, as in the second row, reports neither
  // earned nor failed.
  const std::pair<std::vector<EventCenterName>, std::vector<std::string>> cases[] = {
      {{RewardComplete, RewardClose}, {"earned", "reward closed", "closed"}},
      {{RewardClose}, {"reward closed", "closed"}},
      {{RewardFail}, {"failed", "reward closed", "closed"}},
      {{InterstitialClose, AdClose}, {"interstitial closed", "closed"}},
  };
  for (const auto& [events, expected] : cases) {
    for (const EventCenterName event : events) EventCenter::SendEvent(event);
    // Sending alone must not run a callback.
    EXPECT_THAT(journal, IsEmpty());
    Frames();
    EXPECT_EQ(Take(), expected);
  }
  EXPECT_EQ(UserData::GetData().adRewardCompleteCount, 1);
}

TEST_F(AdFacade, ACallbackMayThrowOrReplaceItself) {
  Ads().OnRewardClose = Noting("reward closed");
  // The callback replaces itself while it runs and then reads its own captured message, so the
  // manager has to keep the running one alive. A text of 100 characters lies on the heap in the
  // usual string implementations, where a use after destruction is easier to notice. The exception
  // is logged and the close is still reported.
  Ads().ShowRewardAd([this, message = std::string(100, 'x')](bool) {
    Ads().ShowRewardAd(NotingReward());
    throw std::runtime_error(message);
  });
  SendNative("AdManager", "NativeRewardComplete");
  EXPECT_THAT(TakeErrors(), ElementsAre(std::string(100, 'x')));
  EXPECT_THAT(Take(), ElementsAre("reward closed"));
}

TEST_F(AdFacade, TheBackKeyIsLeftToTheNetworks) {
  Register(A_OPPO);
  Register(A_GDT);
  host.Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
  Frames(5);
  EXPECT_THAT(Take(), ElementsAre("A_OPPO exit", "A_GDT exit"));
  EXPECT_FALSE(app->IsQuitting());
}

// Has no display code of its own: it hands the calls to a bridge that is bound to a native class
// by name.
struct NativeNetwork : AdBase {
  void Init() override {
    const auto bridge = std::make_shared<AdAndroid>();
    bridge->Init("{}", "com.example.Ads");
    m_IAd = bridge;
  }
};

TEST_F(AdFacade, ANativeNetworkIsCalledThroughTheQueueAndAnswersByMessage) {
  std::vector<std::string> questions;
  Bridge::Register("com.example.Ads",
                   RecordingObject(questions, {"init", "isRewardVideoReady", "showRewardVideo"}, true));
  ASSERT_NE(AdBase::CreateObj<NativeNetwork>(A_VIVO, Ads().AdCtr().m_AdDic), nullptr);
  // The key is taken by now, so nothing is created and the native init is not called a second
  // time.
  EXPECT_EQ(AdBase::CreateObj<NativeNetwork>(A_VIVO, Ads().AdCtr().m_AdDic), nullptr);
  EXPECT_THAT(questions, ElementsAre("init('{}')"));

  NoteEvents({EventCenterName::PlayVideoName, EventCenterName::PlayAd});
  Ads().ShowRewardAd(NotingReward());
  // The native call waits in a queue until the next frame, while the show is requested at once.
  EXPECT_THAT(questions, Not(Contains("showRewardVideo()")));
  Frames();
  EXPECT_EQ(questions.back(), "showRewardVideo()");
  EXPECT_EQ(UserData::GetData().adShowRewardCount, 1);

  SendNative("NativeCallBack", "RewardCallBack", "0");
  EXPECT_THAT(Take(), ElementsAre("PlayVideoName", "PlayAd", "earned"));

  std::string why;
  EXPECT_FALSE(Ads().IsRewardAdOk(why));
  EXPECT_THAT(TakeErrors(), ElementsAre("== m_INewAd is null"));
}

TEST_F(AdFacade, ANativeNetworkWithoutItsClassIsNeverReady) {
  Ads().AdCtr().RegisterAd(AdBase::CreateObj<NativeNetwork>(A_VIVO));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("===[com.example.Ads]==:  ")));
  // The missing class is logged at creation. Afterwards the network answers not ready, and hiding
  // a banner just has to return.
  EXPECT_FALSE(Ads().IsRewardAdOk());
  Ads().HideBannerAd();

  host.deviceInfo.platform = RuntimePlatform::Linux;
  EXPECT_EQ(AdAndroid().Init("{}", "com.example.Ads"), nullptr);
}

TEST_F(AdFacade, TheChannelsUserIdIsStoredAndAnnounced) {
  NoteEvents({EventCenterName::UserInfo});
  SendNative("NativeCallBack", "UidCallBack", "player-7");
  EXPECT_EQ(Preferences::GetString("ThirdUID"), "player-7");
  EXPECT_THAT(Take(), ElementsAre("UserInfo"));
}

}  // namespace
