/*
 * Runs the real-name client against a development relay that opens the encrypted requests and
 * records them. `Start` boots with a registration record, `Check` and `Report` each make one call
 * and wait for its outcome, and `FetchSettings` waits until the remote settings are dealt with.
 * The tests then compare the reply with what the relay saw, including how many requests were made.
 * The last test needs no server and feeds reply texts straight to the parser.
 */
#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "core/tools/encoding_tools.h"
#include "identity_test.h"
#include "people.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/real_name/authentication.h"
#include "sdk/identity/real_name/authentication_asset.h"
#include "support/dev_server.h"

using namespace Z_SDK;
using namespace testing;
using Authentication::ResponseData;

namespace {

// The relay accepts this registration; another key is answered with 1011 and another `bizId` with
// 1008.
const std::string kAppId = "0123456789abcdef0123456789abcdef", kKey = "00112233445566778899aabbccddeeff",
                  kBizId = "1100000001";

class ClientTest : public IdentityTest {
 protected:
  void Start(const Json& record, Json more = Json::object()) {
    more["AuthenticationAsset"] = record;
    BootOwn(server.Settings(more.dump()));
    GetServerTime::DataStandardTime();
  }

  static Json Record(const std::string& key = kKey, const std::string& bizId = kBizId) {
    return {{"appID", kAppId}, {"secretKey", key}, {"bizId", bizId}};
  }

  // Returns the first reply, but waits on for 11 seconds after it, so that a second answer to the
  // same call would be caught.
  ResponseData Check(const std::string& testCode = {}) {
    std::vector<ResponseData> replies;
    const auto keep = [&](const ResponseData& reply) { replies.push_back(reply); };
    Authentication::GetIdCard(kAdult.name, kAdult.idNumber, "someone", keep, testCode);
    EXPECT_TRUE(StepUntil([&] { return !replies.empty(); }));
    Wait(11s);
    EXPECT_THAT(replies, SizeIs(1));
    return replies.at(0);
  }

  Json Report(const std::string& testCode) {
    // Counting first lets the wait end at a new request and not at one from an earlier call.
    const std::size_t before = server.Requests().size();
    Authentication::Loginout("someone", "token", 1, testCode);
    EXPECT_TRUE(StepUntil([&] { return server.Requests().size() > before; }));
    return server.Requests().back();
  }

  // `ASSERT_TRUE` needs a void function, and a failure here leaves this helper but not the test
  // that called it.
  void FetchSettings() {
    AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
    ASSERT_TRUE(StepUntil(Authentication_Flow::isReqAuthenticationOk));
  }

  DevServer server{{"real_name"}};
};

TEST_F(ClientTest, TheRelayOpensWhatIsSentAndRefusesWhatIsWrong) {
  Start(Record());
  // The stamp is in milliseconds with a fixed ending: 1749000000 seconds become "1749000000123".
  // It is worked out before the call, which must carry the same second.
  const std::string timestamps = std::to_string(Tools::GetNowTimeStamp()) + "123";
  EXPECT_EQ(Check().status, 0);
  const Json request = server.Requests().at(0);
  EXPECT_EQ(request["plain"], R"({"name":"张小成","idNum":"11000019900307001X","ai":"someone"})");
  EXPECT_EQ(request["timestamps"], timestamps);

  // Changes the first two digits and keeps the length, so the key is well formed but wrong.
  Start(Record("ff" + kKey.substr(2)));
  EXPECT_EQ(Check().errcode, 1011);
  Start(Record(kKey, "1100000002"));
  EXPECT_EQ(Check().errcode, 1008);
}

TEST_F(ClientTest, AFailureIsAnsweredOnce) {
  Start(Record(""));
  EXPECT_EQ(Check().errcode, -1);
  EXPECT_THAT(server.Requests(), IsEmpty());

  server.Configure(R"({"faults": {"/": {"status": 503}}})");
  Start(Record());
  EXPECT_EQ(Check().errmsg, "实名认证接口 请求错误");
  // The client asks a second time after the 503, yet the caller hears of one failure.
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(ClientTest, WithoutTheRecordNothingHappens) {
  Start(nullptr);
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  // With nothing to ask for, the request counts as done at once and nobody is kept waiting for it.
  EXPECT_TRUE(Authentication_Flow::isReqAuthenticationOk());
  Authentication::GetIdCard(kAdult.name, kAdult.idNumber, "someone", [](auto&) { ADD_FAILURE(); });
  EXPECT_FALSE(IsOpen("ZVLoading"));
  // As long as `Check` listens for a late reply; a callback in that time would fail the test.
  Wait(11s);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ClientTest, TestModeHasItsOwnRegistrationAddressesAndReport) {
  // Builds the pattern for one report entry. The user's ID is sent as the MD5 of "zelvik" and the
  // name joined, and `ot` must be a time in seconds of ten digits that starts with 17490. `middle`
  // is the part that differs between the modes.
  const auto entry = [](const std::string& middle) {
    return ContainsRegex(R"(^\{"collections":\[\{"no":1,"si":")" + Tools::md5("zelviksomeone") +
                         R"(","bt":1,"ot":17490[0-9]{5},)" + middle + R"(,"pi":"token"\}\]\}$)");
  };
  // Outside test mode the test code is dropped: it is not in the path, and `ct` is 0.
  Start(Record());
  Json report = Report("ignored");
  EXPECT_EQ(report["path"], "/behavior/collection/loginout");
  EXPECT_EQ(report["errcode"], 0);
  EXPECT_THAT(report["plain"].get<std::string>(), entry(R"("ct":0)"));

  Start({{"isTest", true}, {"appID_test", kAppId}, {"secretKey_test", kKey}, {"bizId_test", kBizId}},
        {{"IdentityService", {{"testDeviceId", "bench"}}}});
  report = Report("T7");
  EXPECT_EQ(report["path"], "/test/collection/loginout/T7");
  EXPECT_THAT(report["plain"].get<std::string>(), entry(R"("di":"bench","ct":2)"));
  EXPECT_EQ(Check("T1").status, 0);
  EXPECT_EQ(server.Requests().back()["path"], "/test/authentication/check/T1");
  // Even in test mode, a check without a test code goes to the ordinary address.
  EXPECT_EQ(Check().status, 0);
  EXPECT_EQ(server.Requests().back()["path"], "/idcard/authentication/check");
}

TEST_F(ClientTest, TheSettingsChooseTheRegistration) {
  // One entry spells its keys in another case and must still be found; the last has no secret key
  // and must not be used.
  const std::string entries = R"("data": [{"name": "other", "appID": "first", "secretKey": "k", "bizId": "b"},
      {"NAME": "universal", "appid": "ours", "secretKey": "k", "bizId": "b"},
      {"name": "keyless", "appID": "partial", "bizId": "b"}])";
  const std::string full = "{" + entries + R"(, "selfAntiAddiction": true})";
  // 99 takes the entry named "universal", 1 and 7 the first one. 2 and 3 end at the record's own
  // app ID, as does a reply without entries, whose `selfAntiAddiction` still counts. A page that
  // is no JSON changes neither.
  const struct {
    std::string reply;
    int netCfg;
    std::string appID;
    bool isUseSelf;
  } cases[] = {
      {full, 99, "ours", true},      {full, 7, "first", true},
      {full, 1, "first", true},      {full, 2, kAppId, true},
      {full, 3, kAppId, true},       {R"({"selfAntiAddiction": true})", 7, kAppId, true},
      {"<html>", 99, kAppId, false},
  };
  for (const auto& [reply, netCfg, appID, isUseSelf] : cases) {
    SCOPED_TRACE(reply + std::to_string(netCfg));
    server.Configure(Json{{"faults", {{"/api", {{"body", reply}}}}}}.dump());
    Json record = Record();
    record["netCfg"] = netCfg;
    Start(record, Json::parse(R"({"IdentityService": {"otherTitles": ["other", "keyless"]}})"));
    FetchSettings();
    EXPECT_TRUE(Authentication::InitConfig());
    EXPECT_EQ(Authentication::InForce().appID, appID);
    EXPECT_EQ(Authentication_Flow::isUseSelf(), isUseSelf);
  }
}

TEST_F(ClientTest, TheSettingsAreAskedForInPairsUntilTheyAreNotNeeded) {
  server.Configure(R"({"faults": {"/api": {"status": 404}}})");
  Start(Record());
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  // Each round makes two requests. The next round is still to come 2.9 seconds after the first has
  // failed.
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("HTTP request failed") == 2; }));
  Wait(2.9s);
  EXPECT_THAT(server.Requests(), SizeIs(2));
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("HTTP request failed") == 4; }));
  EXPECT_FALSE(Authentication_Flow::isReqAuthenticationOk());

  // A saved identity makes the settings needless: the wait is over, and ten more seconds bring no
  // fifth request.
  AuthData::SaveAuthentication(kAdult.name, kAdult.idNumber);
  Wait(10s);
  EXPECT_TRUE(Authentication_Flow::isReqAuthenticationOk());
  EXPECT_THAT(server.Requests(), SizeIs(4));
}

TEST(RealNameReply, OnlyAWellFormedSuccessCounts) {
  // Holds the closing brace of the whole reply, so each case below supplies just the opening one
  // and its `errcode`.
  const std::string verified = R"("data": {"result": {"status": 0, "pi": "p"}}})";
  // Reply, then the expected `errcode`, `status` and `pi`. Status and `pi` count only where
  // `errcode` is 0, and numbers may come as strings. 4294967296 is 2^32, which cut to 32 bits
  // would be 0 and pass for success, so it has to read as -1.
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {R"({"errcode": 0, )" + verified, 0, 0, "p"},
      {R"({"errcode": 1005, )" + verified, 1005, -1, ""},
      {R"({"errcode": 4294967296, )" + verified, -1, -1, ""},
      {R"({"errcode": null, )" + verified, -1, -1, ""},
      {"{" + verified, -1, -1, ""},
      {R"({"errcode": "0", "data": {"result": {"status": "1"}}})", 0, 1, ""},
      {R"({"errcode": 0, "data": {"result": {"status": "x", "pi": null}}})", 0, -1, ""},
      {R"({"errcode": 0, "data": {"result": 0}})", 0, -1, ""},
      {R"({"errcode": 0, "data": []})", 0, -1, ""},
      {"[0]", -1, -1, ""},
      {"<html>", -1, -1, ""},
  };
  for (const auto& expected : cases) {
    const ResponseData reply = Authentication::GetResult(std::get<0>(expected));
    // The first column is compared with `errmsg`, which must hold the whole reply as it came, even
    // one that cannot be parsed.
    EXPECT_EQ(std::tuple(reply.errmsg, reply.errcode, reply.status, reply.pi), expected);
  }
}

}  // namespace
