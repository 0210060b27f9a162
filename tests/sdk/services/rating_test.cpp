/*
 * Drives the rating prompt with taps and the store's review flow with a scripted review client.
 * `Open` brings up the prompt and returns its component, while `StartOn` boots for a channel,
 * registers the client and then starts the manager. Submitted stars, ticket requests and launches
 * are tallied in fixture fields that neither helper resets, so expectations later in a test count
 * from its start.
 */
#include "sdk/overlay/overlay.h"
#include "sdk/rating/pop_rate.h"
#include "sdk/rating/rate_mgr.h"
#include "support/analytics_events.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace testing;

class Rating : public SdkTest {
 protected:
  Pop_Rate& Open() {
    Pop_Rate::OpenRate([this](int stars) { ratings.push_back(stars); });
    Wait(1s);
    return *Authentication_Flow::GetChildByName("Pop_Rate")->GetComponent<Pop_Rate>();
  }

  /// Starts the manager with a store whose first request for a ticket fails.
  void StartOn(const std::string& channel) {
    Boot(R"({"BuildSet": {"channelName": ")" + channel + R"("}})");
    const auto giving = [](NativeValue value) { return [=](const NativeArgs&) { return value; }; };
    const NativeObjectPtr ticket = NativeObject::Make({});
    const auto operation = [=](const char* result) -> NativeValue {
      return NativeObject::Make(
          {{"isDone", giving(true)}, {"result", giving(result)}, {"ticket", giving(ticket)}});
    };
    // The closures copy `ticket` and `operation`, since they are called after `StartOn` has
    // returned; only the counters are reached through `this`.
    const auto request = [=, this](const NativeArgs&) {
      // The count goes up before the comparison: request 1 answers "Busy", request 2 and later
      // ones succeed.
      return operation(++requests == 1 ? "Busy" : RateMgr::kSuccess);
    };
    const auto launch = [=, this](const NativeArgs& args) {
      // Adds 1 only if the launch was handed the ticket made above.
      launches += args.at(0).AsObject() == ticket;
      return operation(RateMgr::kSuccess);
    };
    const NativeObjectPtr client = NativeObject::Make({{"requestTicket", request}, {"launch", launch}});
    Bridge::Register(RateMgr::kReviewClientClass, NativeObject::Make({{"new", giving(client)}}));
    RateMgr::OnAfterSceneLoadRuntimeMethod();
  }

  std::vector<int> ratings;
  int requests = 0, launches = 0;
};

TEST_F(Rating, TheLastTappedStarIsSubmittedAndClosingReportsNothing) {
  const auto events = RecordAnalytics();
  Pop_Rate& prompt = Open();
  EXPECT_FALSE(prompt.m_RateBtn->active());
  Tap(prompt.m_StarImgs.at(4));
  Tap(prompt.m_StarImgs.at(1));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(prompt.m_StarImgs[i]->color, i < 2 ? prompt.m_color2 : prompt.m_color1) << i;
  Tap(prompt.m_RateBtn);

  Pop_Rate& second = Open();
  Tap(second.m_StarImgs.at(0));
  Tap(second.node().FindDescendant("Close"));
  EXPECT_EQ(Authentication_Flow::GetChildByName("Pop_Rate"), nullptr);
  // Index 1 is two stars. The second prompt had a star tapped too, but was closed without
  // submitting.
  EXPECT_THAT(ratings, ElementsAre(2));
  EXPECT_THAT(*events, ElementsAre("评价 星级-2=1"));
}

TEST_F(Rating, ThePromptFollowsTheSystemsLanguage) {
  for (const auto& [language, texts] :
       TextMap{{"zh", "为我们评分提交"}, {"zh-Hant", "為我們評分提交"}, {"de", "Rate usSubmit"}}) {
    host.deviceInfo.language = language;
    Boot();
    const Pop_Rate& prompt = Open();
    EXPECT_EQ(prompt.m_Title->text + prompt.m_RateText->text, texts);
  }
}

TEST_F(Rating, TheStoresTicketIsFetchedAheadRetriedAndUsedOnce) {
  StartOn("TapTap");
  Wait(10s);
  RateMgr::Instance().ShowReview();
  EXPECT_EQ(requests, 0);

  StartOn("GooglePlay");
  Wait(5.5s);
  // This one request is the failed one; by the next check a retry has made it two.
  EXPECT_EQ(requests, 1);
  Wait(20s);
  RateMgr::Instance().ShowReview();
  EXPECT_EQ(std::pair(requests, launches), std::pair(2, 1));
  RateMgr::Instance().ShowReview();
  // The first review used up the ticket fetched ahead, so the second needs a third request before
  // its launch.
  EXPECT_EQ(std::pair(requests, launches), std::pair(3, 2));
}

TEST_F(Rating, AReviewNeedsNeitherThePreparationNorTheStore) {
  StartOn("GooglePlay");
  RateMgr::Instance().ShowReview();
  Wait(3.5s);
  EXPECT_EQ(launches, 1);

  Bridge::Register(RateMgr::kReviewClientClass, nullptr);
  EXPECT_FALSE(RateMgr::Instance().ShowReview().IsRunning());
}

}  // namespace
