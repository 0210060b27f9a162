/*
 * Covers how the cloud layer waits: which time source it believes, when it asks again, how long
 * the loading overlay stays, and what calls do before Init or without usable settings. Local test
 * servers play the time sources, the key service and the store with scripted replies. The tests
 * let time pass, then check which callbacks ran and what was logged.
 */
#include <atomic>

#include "cloud_test.h"
#include "engine/json/json.h"
#include "sdk/cloud/cos_time.h"
#include "sdk/overlay/overlay.h"
#include "support/test_server.h"

namespace {

using namespace Z_SDK;
using namespace testing;

class CloudWaiting : public CloudTest {
 protected:
  void UseSources(const TestServer& publisher, const TestServer& appStore) {
    Connect(Json{{"CloudStorage",
                  {{"timeUrl", publisher.Url("/cn")},
                   {"hongKongTimeUrl", publisher.Url("/hk")},
                   {"appStoreTimeUrl", appStore.Url("/")}}}}
                .dump());
    // Cleared after connecting, so that only answers to later questions are counted.
    times.clear();
  }
  void AskTime(const std::string& region) {
    // The caller drops its pointer at once, so the object has to keep itself alive until it
    // answers. The callback writes to the fixture.
    std::make_shared<CosTime>()->GetTime(region, [this](int time) { times.push_back(time); });
  }

  std::vector<int> times;
};

TEST_F(CloudWaiting, TheFirstUsefulTimeWinsAndIsToldOnce) {
  // The publisher tells seconds, as a number or a string, and a fraction is cut off. The app store
  // tells milliseconds: 1700000001999 becomes 1700000001, whereas 9999999999 is only 9999999
  // seconds, far too early, and gives 0. An implausible "17" from the publisher leaves the win to
  // the app store.
  const struct {
    const char* region;
    Reply publisher, appStore;
    int time;
  } cases[] = {
      {"ap-hongkong", {200, R"({"time":1700000001})"}, {200, "1700000001999"}, 1700000001},
      {"ap-hongkong", {200, R"({"time":"17"})"}, {200, "1700000002999"}, 1700000002},
      {"ap-hongkong", {200, R"({"time":"1700000003.5"})"}, {500, "1700000009"}, 1700000003},
      {"ap-hongkong", {200, "<html>"}, {200, "9999999999"}, 0},
      {"ap-chengdu", {200, "{}"}, {200, "1700000004"}, 0},
  };
  for (const auto& [region, publisherReply, appStoreReply, time] : cases) {
    SCOPED_TRACE(publisherReply.body);
    const TestServer publisher({publisherReply}), appStore({appStoreReply});
    UseSources(publisher, appStore);
    AskTime(region);
    ASSERT_TRUE(StepUntil([&] { return !times.empty(); }));
    // Gives a slower second source or a repeated question the chance to call back again, which the
    // next check would show.
    Wait(11s);
    EXPECT_THAT(times, ElementsAre(time));
    EXPECT_EQ(publisher.requests().at(0).path, region == std::string("ap-hongkong") ? "/hk" : "/cn");
    // The size is compared with a bool: one error when no time was found, otherwise none.
    EXPECT_EQ(TakeErrors().size(), time == 0);
    EXPECT_EQ(TakeReports().size(), time == 0);
  }
}

TEST_F(CloudWaiting, ATimeThatCameLateIsAskedForOnceMore) {
  std::atomic<int> served = 0, allowed = 0;
  const TestServer source([&](const ServedRequest&) {
    const int turn = served++;
    // Blocks while allowed still equals turn, so request 0 is answered once allowed reaches 1, and
    // request 1 once it reaches 2.
    allowed.wait(turn);
    return Reply{200, Json{{"time", 1700000000 + turn}}.dump()};
  });
  UseSources(source, source);
  Time::SetScale(0);  // or the request would time out
  AskTime("ap-chengdu");
  for (const int turn : {1, 2}) {
    EXPECT_TRUE(StepUntil([&] { return served == turn; }));
    Frames(11 * host.kFrameRate);
    // Released only after 11 seconds of frames, so both answers are late. The first, 1700000000,
    // is dropped and asked for again; the second, 1700000001, is accepted.
    ++allowed;
    allowed.notify_all();
  }
  ASSERT_TRUE(StepUntil([&] { return !times.empty(); }));
  EXPECT_THAT(times, ElementsAre(1700000001));
}

TEST_F(CloudWaiting, TheOverlayGivesUpOnASilentStoreAndQuittingDoesNotWaitForIt) {
  const TestServer service(
      {{200, R"({"time":1700000000})"},
       {200, R"({"secretid":"a","secretkey":"b","token":"c","start_time":100,"expire_time":200})"}});
  const TestServer store({Reply::Silence()}, TestServer::Scheme::Https);
  Connect(Json{{"CloudStorage",
                {{"timeUrl", service.Url("/")},
                 {"china", {{"bucket", "b"}, {"keyUrl", service.Url("/")}}},
                 {"domain", "example.com"},
                 {"endpoint", store.Host()},
                 {"credentialKey", "ExampleCloudKey1"}}}}
              .dump());
  TestServer::TrustCertificate();

  Cloud().GetData("u1", [](const CosRet&) { ADD_FAILURE() << "nothing has answered"; });
  EXPECT_TRUE(Authentication_Flow::GetChildByName("ZVLoading"));
  // The overlay must still be there after 29 seconds and gone after 31, though the store has said
  // nothing.
  Wait(29s);
  EXPECT_TRUE(Authentication_Flow::GetChildByName("ZVLoading"));
  Wait(2s);
  EXPECT_FALSE(Authentication_Flow::GetChildByName("ZVLoading"));

  ASSERT_TRUE(StepUntil([&] { return !store.requests().empty(); }));
  EXPECT_THAT(store.requests()[0].Header("Authorization"), HasSubstr("q-key-time=100;200&"));
  // The store's request is still open here, so starting over has to abandon it instead of waiting.
  Boot();
  EXPECT_EQ(TimesLogged("left behind"), 0);
}

TEST_F(CloudWaiting, BeforeInitOnlyTheQuestionForTheUserAndTheZipAnswer) {
  const auto never = [](const CosRet&) { ADD_FAILURE() << "called back"; };
  Cloud().HeadData("u1", never);
  Cloud().PutLogData("u1", nullptr, never);
  Cloud().PutUser();
  Cloud().GetUser(never);
  EXPECT_THAT(Await([](auto done) { Cloud().HeadUser(done); }), FieldsAre(false, -1, "Cos 未初始化", ""));
  Wait(1s);
  // One line for each of the five calls above. Zip comes after the count and simply returns false.
  EXPECT_EQ(TimesLogged("Cos 还未 初始化!"), 5);
  EXPECT_FALSE(Zip());
}

TEST_F(CloudWaiting, AsShippedATransferFailsForWantOfATime) {
  Connect();
  EXPECT_EQ(Put().msg, "GetToken fail");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("get time fail")));
}

}  // namespace
