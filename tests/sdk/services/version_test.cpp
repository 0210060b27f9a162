/*
 * Runs the version check for a channel and collects what its callback receives, from a file on a
 * test server or, for the overseas channels here, from the remote configuration. An answer is
 * either a version entry or nothing, and all are kept in a list so that a second one would be
 * noticed. The last test covers the conversions of remote values on their own.
 */
#include "sdk/remote/check_version.h"
#include "sdk/remote/remote_config.h"
#include "support/sdk_test.h"
#include "support/test_server.h"

namespace {

using namespace Z_SDK;
using namespace testing;

// TapTap appears twice to show that the first entry wins. Oppo has an entry, so its empty answer
// below cannot come from a missing one.
constexpr const char* kFile = R"({"data": [
    {"name": "Infinix", "title": "abroad"}, {"name": "Oppo", "title": "never"},
    {"name": "TapTap", "title": "first", "version": 1.5, "forced": true, "expirationTime": 1700000000123},
    {"name": "TapTap", "title": "second"}]})";

class Version : public SdkTest {
 protected:
  void Check(const std::string& channel, const std::string& url) {
    Boot(R"({"BuildSet": {"channelName": ")" + channel + R"("}})");
    answers.clear();
    CheckVersion::Instance().StartCheck([this](const auto& info) { answers.push_back(info); }, url);
  }
  static auto Titled(const std::string& title) { return Optional(Field(&VersionInfo::title, title)); }

  std::vector<std::optional<VersionInfo>> answers;
};

TEST_F(Version, TheFileGivesTheChannelsFirstEntry) {
  const TestServer server(std::vector<Reply>{{.body = kFile}});
  Check("TapTap", server.Url("/version.json"));
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  ASSERT_THAT(answers, ElementsAre(Titled("first")));
  // The expiration time needs more than 32 bits.
  EXPECT_EQ(std::tuple(answers[0]->version, answers[0]->forced, answers[0]->expirationTime),
            std::tuple(1.5f, true, 1700000000123));
}

TEST_F(Version, EveryFailureAnswersOnceWithNothing) {
  // The replies match the first four cases in order: a file without the channel, JSON without
  // data, no JSON at all, and a good file under status 500. The empty address and Oppo must not
  // use up a reply, hence four requests for six cases.
  const TestServer server(
      std::vector<Reply>{{.body = kFile}, {.body = "{}"}, {.body = "<html>"}, {500, kFile}});
  const std::string url = server.Url("/");
  const std::pair<const char*, std::string> cases[] = {{"HYKB", url},   {"TapTap", url}, {"TapTap", url},
                                                       {"TapTap", url}, {"TapTap", ""},  {"Oppo", url}};
  for (const auto& [channel, address] : cases) {
    Check(channel, address);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // The extra time would let a second answer, such as one from a timeout, show itself.
    Wait(15s);
    EXPECT_THAT(answers, ElementsAre(Eq(std::nullopt))) << channel;
  }
  EXPECT_THAT(server.requests(), SizeIs(4));
}

TEST_F(Version, OverseasItWaitsHalfAMinuteForTheRemoteConfiguration) {
  Check("GooglePlay", "");
  Wait(29s);
  EXPECT_THAT(answers, IsEmpty());
  Wait(2s);
  EXPECT_THAT(answers, ElementsAre(Eq(std::nullopt)));

  Check("Infinix", "");
  Wait(5s);
  // The values are in place before the fetch is marked complete, so a check never finds a finished
  // fetch without them.
  RemoteConfig::allValues()["Version"] = kFile;
  RemoteConfig::isFetchComplete() = true;
  Wait(1.1s);
  EXPECT_THAT(answers, ElementsAre(Titled("abroad")));
}

TEST_F(Version, RemoteValuesConvertStrictly) {
  RemoteConfig::allValues() = {
      {"yes", "Yes"}, {"on", "ON"}, {"off", "off"}, {"long", "-9000000000"}, {"half", "0.1"}};
  // Until the fetch is complete, stored values are not handed out: text reads as "", a boolean as
  // false, and a long throws although "long" holds a valid number.
  EXPECT_EQ(RemoteConfig::GetString("yes"), "");
  EXPECT_FALSE(RemoteConfig::GetBoolean("yes"));
  EXPECT_THROW(RemoteConfig::LongValue("long"), std::invalid_argument);

  RemoteConfig::isFetchComplete() = true;
  EXPECT_TRUE(RemoteConfig::GetBoolean("yes") && RemoteConfig::GetBoolean("on"));
  EXPECT_FALSE(RemoteConfig::GetBoolean("off"));
  EXPECT_EQ(RemoteConfig::LongValue("long"), -9000000000);
  EXPECT_EQ(RemoteConfig::DoubleValue("half"), 0.1);
  // A missing value depends on the type asked for: 0 for a long, no value for a string, an
  // exception for a boolean.
  EXPECT_EQ(RemoteConfig::LongValue("missing"), 0);
  EXPECT_EQ(RemoteConfig::GetString("missing"), std::nullopt);
  EXPECT_THROW(RemoteConfig::GetBoolean("missing"), std::invalid_argument);
  EXPECT_THROW(RemoteConfig::GetBoolean("half"), std::invalid_argument);
  // A fraction is refused rather than cut down to 0.
  EXPECT_THROW(RemoteConfig::LongValue("half"), std::invalid_argument);
}

}  // namespace
