/*
 * Exercises how the app settles the real time from web services, SNTP servers and times handed in
 * directly. Start writes the sources into the "ServerTime" record and then runs the startup
 * method, so a test creates its local servers first, because their addresses or ports go into that
 * record. One source alone settles nothing here; a second one that agrees closely does. Wait and
 * StepUntil let frames pass, whereas BecomesKnown holds the clock still, which is what makes exact
 * comparisons possible.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "core/clock/http_time_client.h"
#include "core/platform/channel.h"
#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"
#include "support/process.h"
#include "support/test_server.h"

using namespace Z_SDK;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Seconds since 1970. With the SNTP offset added it is 4,108,988,800, which still fits the 32 bits
// of a packet's seconds field.
constexpr std::int64_t kTrueTime = 1'900'000'000;
constexpr auto kHttps = TestServer::Scheme::Https;

/// Answers each request with the next of `lengths` bytes of a packet, and is silent after the last.
class SntpServer {
 public:
  // Binds to port 0 of the loopback, so the system picks a free port, and reads that back with
  // getsockname. The packet is filled in before the thread starts, since the thread reads it
  // without a lock.
  SntpServer(std::int64_t time, std::uint32_t fraction, std::vector<std::size_t> lengths) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Words 10 and 11 are the packet's transmit timestamp, in network byte order. SNTP counts
    // seconds from 1900, which lies 2,208,988,800 seconds before 1970.
    answer_[10] = htonl(static_cast<std::uint32_t>(time + 2'208'988'800));
    answer_[11] = htonl(fraction);
    thread_ = std::jthread([this, lengths](std::stop_token stop) {
      // The 10 ms limit on poll bounds how long a stop request goes unnoticed while no packet
      // comes.
      for (pollfd readable{socket_, POLLIN}; !stop.stop_requested();) {
        if (poll(&readable, 1, 10) > 0) Serve(lengths);
      }
    });
  }
  ~SntpServer() {
    // Assigning an empty jthread asks the old one to stop and joins it, so the socket is closed
    // after its last use.
    thread_ = {};
    close(socket_);
  }

  int port;
  // Atomic because the server's thread raises it while the test reads it. Requests left unanswered
  // count too.
  std::atomic<std::size_t> requests = 0;

 private:
  void Serve(const std::vector<std::size_t>& lengths) {
    // Larger than the 48 bytes expected, so an overlong request shows in the comparison instead of
    // being cut to fit.
    std::string request(64, '\0');
    sockaddr peer;
    socklen_t size = sizeof peer;
    request.resize(recvfrom(socket_, request.data(), request.size(), 0, &peer, &size));
    EXPECT_EQ(request, "\x1B" + std::string(47, '\0'));
    const std::size_t turn = requests++;
    if (turn < lengths.size()) sendto(socket_, answer_, lengths[turn], 0, &peer, size);
  }

  const int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  std::uint32_t answer_[12]{};
  std::jthread thread_;
};

class TrustedTimeTest : public AppTest {
 protected:
  /// `members`: of the record "ServerTime".
  void Start(const std::string& members) {
    TestServer::TrustCertificate();
    Resources::Override("ServerTime", "{" + members + "}");
    GetServerTime::OnBeforeSceneLoadRuntimeMethod();
  }
  static std::string Web(const std::string& service, const TestServer& server) {
    return fmt::format(R"("{}": {{"hosts": ["{}"]}})", service, server.Host());
  }
  static std::string Sntp(const SntpServer& server) {
    return fmt::format(R"("ntpUrl_en": ["localhost"], "ntpPort": {})", server.port);
  }
  /// Waits with the frames, and so the clock, standing still.
  static bool BecomesKnown() { return Eventually(GetServerTime::IsGetServerTime); }
};

TEST_F(TrustedTimeTest, TwoWebSourcesFixTheTimeOnceTheNetworkIsThere) {
  TestServer video({Reply{200, "<root><s>o</s><t>1900000000</t></root>"}}, kHttps);
  // The status is 500, yet the time in the body counts, for the other source alone would not be
  // enough. The value is in milliseconds and becomes 1900000000.
  TestServer publisher({Reply{500, R"({"time": 1900000000123})"}}, kHttps);
  host.networkReachable = false;
  Start(Web("videoSite", video) + "," + Web("publisher", publisher));
  Wait(200s);
  EXPECT_THAT(video.requests(), IsEmpty());
  EXPECT_NEAR(Tools::GetNowTimeStamp(), Tools::GetLocalTimestamp(), 1);

  host.networkReachable = true;
  Wait(0.5s);
  ASSERT_TRUE(BecomesKnown());
  EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);
  EXPECT_EQ(video.requests().at(0).path, "/checktime");
  EXPECT_EQ(publisher.requests().at(0).path, "/time_json.php");
  EXPECT_TRUE(StepUntil([] { return Preferences::GetInt("zelvInstallDay") == Tools::GetTotalDay(true); }));

  const std::int64_t before = Tools::GetNowTimeStamp();
  // With the wall clock reset and game time stopped, 600 frames still add 10 s, so the settled
  // time depends on neither of them.
  host.SetWallClock({});
  Time::SetScale(0);
  Frames(600);
  EXPECT_NEAR(Tools::GetNowTimeStamp(), before + 10, 1);
}

TEST_F(TrustedTimeTest, AShortSntpReplyIsAFailedAttempt) {
  // The first reply is one byte short of the 48 and is asked for again. The fraction 0xC0000000 is
  // 0.75, so 49.75 s past the true time rounds to 50. That is near enough to the other source to
  // agree, and the later answer gives the result.
  const SntpServer sntp(kTrueTime + 49, 0xC000'0000, {47, 48});
  ServerTimeUtil::AddTime("another source", kTrueTime);
  Start(Sntp(sntp));
  ASSERT_TRUE(BecomesKnown());
  EXPECT_EQ(sntp.requests, 2u);
  EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime + 50);
}

TEST_F(TrustedTimeTest, SourcesAHundredSecondsApartFixNothing) {
  TestServer content({Reply{200, "1900000000"}}, kHttps), store({Reply{200, "1900000100"}}, kHttps);
  host.networkReachable = false;  // the test asks them itself, to know when both have answered
  Start(Web("contentNetwork", content) + "," + Web("appStore", store));
  for (const TestServer* source : {&content, &store}) {
    ServerHttpTimeClient::HttpServerTime::GetDataAsync(HttpTransport(), source->Url("/"), {});
  }
  ServerTimeUtil::AddTime(store.Url("/"), kTrueTime);  // a source has one voice
  EXPECT_FALSE(GetServerTime::IsGetServerTime());

  // The store's first answer still stands: 199 is 99 s from its 100 and agrees, but would be 199 s
  // away from the content network's 0 or from the store's second value.
  ServerTimeUtil::AddTime("third", kTrueTime + 199);
  EXPECT_TRUE(GetServerTime::IsGetServerTime());
  EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime + 199);
}

TEST_F(TrustedTimeTest, ASourceThatSaysTooMuchIsDroppedAtOnce) {
  // Read to its end, the padded reply of 100 MiB would be valid JSON with the right time. As
  // another source already holds that time, accepting the reply would settle it and fail the check
  // below.
  for (const Reply& reply : {Reply::Endless(R"({"time": )"),
                             Reply::Padded(R"({"time": 1900000000)", std::int64_t{100} << 20, "}")}) {
    TestServer publisher({reply}, kHttps);
    host.networkReachable = false;  // the test asks it itself
    Start(R"("publisher": {"fragment": "127.0.0.1"})");
    ServerTimeUtil::AddTime("another source", kTrueTime);
    ServerHttpTimeClient::HttpServerTime::GetDataAsync(HttpTransport(), publisher.Url("/time_json.php"), {});
    EXPECT_FALSE(GetServerTime::IsGetServerTime()) << reply.length;
  }
  // The text stops before the port, which differs between the two servers. One line is expected
  // for each reply.
  const std::string line = "past the 16384 bytes allowed: time source https://127.0.0.1:";
  EXPECT_EQ(
      std::ranges::count_if(
          LogLines(), [&](const std::string& logged) { return logged.find(line) != std::string::npos; }),
      2);
}

TEST_F(TrustedTimeTest, AcceptsOnePlausibleTimePerRun) {
  Start("");
  // The lower bound is exclusive: 1,000,000,000 is refused with an error and one second more is
  // accepted. The accepted time then stays, whatever later calls bring.
  GetServerTime::SetGetTime(1'000'000'000);
  EXPECT_THAT(TakeErrors(), ElementsAre("SetServerTime Erorr:1000000000"));
  GetServerTime::SetGetTime(1'000'000'001);
  GetServerTime::SetGetTime(kTrueTime);
  GetServerTime::DataStandardTime();
  EXPECT_EQ(Tools::GetNowTimeStamp(), 1'000'000'001);
}

TEST_F(TrustedTimeTest, QuittingEndsTheThreadsOfSilentSources) {
  TestServer content({Reply::Silence()}, kHttps);
  const SntpServer sntp(0, 0, {});
  Start(Web("contentNetwork", content) + "," + Sntp(sntp));
  // Both sources must have been asked before the app goes, so that their threads are waiting for
  // an answer when it quits.
  ASSERT_TRUE(StepUntil([&] { return sntp.requests > 0 && !content.requests().empty(); }));
  app.reset();
  EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("left behind"))));
}

TEST_F(TrustedTimeTest, TheLanguageAndTheChannelDecideWhoIsAsked) {
  TestServer content({Reply{}}, kHttps), store({Reply{}}, kHttps);
  const SntpServer sntp(0, 0, {});
  const std::string sources =
      Web("contentNetwork", content) + "," + Web("appStore", store) + "," + Sntp(sntp);
  // On this channel the time counts as known although no source has given one: the replies are
  // empty and the SNTP server is silent.
  Tools::SetChannelID(static_cast<int>(ChannelID::WxMini));
  Start(sources);
  ASSERT_TRUE(StepUntil([] { return Time::Now() > 2; }));
  EXPECT_TRUE(Tools::IsGetServerTime());

  host.deviceInfo.language = "zh";
  Restart();
  Start(sources);
  ASSERT_TRUE(StepUntil([&] { return Time::Now() > 2 && !content.requests().empty(); }));
  EXPECT_EQ(content.requests().size(), 1u);
  EXPECT_THAT(store.requests(), IsEmpty());
  EXPECT_EQ(sntp.requests, 0u);
  EXPECT_FALSE(Tools::IsGetServerTime());
}

TEST_F(TrustedTimeTest, AMistypedSettingIsNamedInTheLog) {
  Start(R"("ntpUrl_en": "localhost")");
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("\"ServerTime\"")));
}

TEST_F(TrustedTimeTest, ReadsEachServicesAnswer) {
  Resources::Override("ServerTime", R"({
    "videoSite": {"fragment": "video"}, "commerceSite": {"fragment": "shop"},
    "secondCommerceSite": {"fragment": "mall"}, "publisher": {"fragment": "own."},
    "appStore": {"fragment": "store"}})");
  // Marks the cases where ParseText throws. It differs from 0, the result for an answer that can
  // be read but holds no usable time.
  constexpr std::int64_t kUnreadable = -1;
  // The host part of the address selects the format, so "store" in a path matches nothing and
  // gives 0. Milliseconds are cut, not rounded: 1900000000999 becomes 1900000000. For plain text,
  // nine digits throw, while an empty text or ten characters with a sign or a space among them
  // give 0.
  const std::tuple<const char*, const char*, std::int64_t> cases[] = {
      {"video", "<?xml version=\"1.0\"?><root><t>1900000000</t><t>1</t></root>", kTrueTime},
      {"video", "<root><t/></root>", 0},
      {"video", "<other/>", kUnreadable},
      {"shop", R"({"currentTime": 1900000000999})", kTrueTime},
      {"shop", "[]", 0},
      {"mall", R"({"data": {"t": "1900000000999"}})", kTrueTime},
      {"mall", R"({"data": 5})", 0},
      {"own.invalid", "<html>", kUnreadable},
      {"store", "1900000000999", kTrueTime},
      {"store", "190000000", kUnreadable},
      {"store", "19000 00000", 0},
      {"store", "-190000000", 0},
      {"store", " 190000000", 0},
      {"store", "+190000000", 0},
      {"store", "", 0},
      {"other.invalid/store", "1900000000", 0},
  };
  for (const auto& [address, body, expected] : cases) {
    const std::string url = std::string("https://") + address;
    if (expected == kUnreadable) {
      EXPECT_ANY_THROW(ServerHttpTimeClient::HttpServerTime::ParseText(url, body)) << body;
    } else {
      EXPECT_EQ(ServerHttpTimeClient::HttpServerTime::ParseText(url, body), expected) << body;
    }
  }
}

}  // namespace
