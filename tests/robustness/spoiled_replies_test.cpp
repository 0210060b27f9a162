/*
 * Runs the identity, calendar and cloud requests against a local HTTPS server whose reply bodies
 * are mostly damaged. Each round restarts the game with settings that point at that server, then
 * asks its questions one after another and demands one answer to each. Marks saved before the
 * first round are read after the last, so damage that reached a save would show there.
 */
#include "core/clock/get_server_time.h"
#include "host/start_up.h"
#include "rough_test.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/minors/holiday_calendar.h"
#include "sdk/identity/real_name/authentication.h"
#include "sdk/identity/real_name/authentication_asset.h"
#include "services_at.h"
#include "support/test_server.h"

namespace {

using namespace testing;
using namespace Z_SDK;

/// What the services say when all is well, by a part of the path. The last is the object store's refusal.
const std::pair<std::string, Reply> kReplies[] = {
    {"time_json", {200, R"({"time": 1900000000})"}},
    {"tmpkey", {200, R"({"secretid": "i", "secretkey": "k", "token": "t", "err_code": 0,
                         "start_time": 1900000000, "expire_time": 1900001800})"}},
    {"getHolidayDate", {200, R"({"holiday": ["20251001"], "notrestday": ["20250928"]})"}},
    {"get_authentication_setting", {200, R"({"selfAntiAddiction": true, "data": [{"name": "universal",
        "appID": "a", "secretKey": "00112233445566778899aabbccddeeff", "bizId": "1"}]})"}},
    {"clouddata", {404, "<Error><Code>NoSuchKey</Code><Message>No such object.</Message></Error>"}},
    {"", {200, R"({"errcode": 0, "errmsg": "OK", "data": {"result": {"status": 0, "pi": "token"}}})"}},
};

/// A server that spoils most of what it says.
class SpoiledReplies : public RoughTest {
 protected:
  void Connect() {
    RestartWithSettings(ServicesAt(server).dump());
    app->Start({.beforeFirstScene = host::GameStartUp().beforeFirstScene});
    GetServerTime::DataStandardTime();
  }

  /// `ask` is given a callback, which must be called once.
  template <class Ask>
  void ExpectAnAnswer(const char* what, Ask ask) {
    // The count is shared with the callback, so a late answer after this method has returned still
    // finds it alive.
    const auto answers = std::make_shared<int>();
    ask([answers](const auto&...) { ++*answers; });
    EXPECT_TRUE(StepUntil([&] { return *answers > 0; })) << what;
    // Waiting ends at the first answer, so these further frames give a second one the chance to
    // arrive and be counted.
    Frames(10);
    EXPECT_EQ(*answers, 1) << what;
  }

  // The first row whose text occurs in the path wins, so the order of the table matters. A roll of
  // 0 leaves the body whole. The status code is never spoiled, so a damaged body can come with a
  // 200.
  Reply Answer(const ServedRequest& request) {
    const auto serves = [&](const auto& row) { return request.path.find(row.first) != std::string::npos; };
    Reply reply = std::ranges::find_if(kReplies, serves)->second;
    if (vandal.Roll(3) > 0) reply.body = vandal.Spoiled(reply.body);
    return reply;
  }

  // The handler uses the vandal of the base class, which is built before this member and destroyed
  // after it.
  TestServer server{[this](const ServedRequest& request) { return Answer(request); },
                    TestServer::Scheme::Https};
};

TEST_F(SpoiledReplies, EveryQuestionIsAnsweredOnceAndNoSaveIsTouched) {
  ASSERT_EQ(Try("restart"), "");
  SaveMarks(7);
  // The loop ends after the first round with a failure, because later rounds would bury its
  // messages.
  for (int round = 0; round < Rounds(30) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Connect();
    AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
    EXPECT_TRUE(StepUntil(Authentication_Flow::isReqAuthenticationOk));
    ExpectAnAnswer("check",
                   [](auto done) { Authentication::GetIdCard("Sam", "110000199003070028", "s", done); });
    ExpectAnAnswer("query", [](auto done) { Authentication::QueryIdCard("s", done); });
    // The day moves with the round, so round 2 asks about second 172800 and no two rounds ask
    // about the same day.
    ExpectAnAnswer("calendar", [&](auto done) { HolidayAndNotRestDay::Get(round * 86'400LL, done); });
    CosMgr::Instance().Init(CosMgr::CosProjectName::other);
    ExpectAnAnswer("download", [](auto done) { CosMgr::Instance().GetData("s", done); });
    // What is caught only by the frame loop shows as the text of a library's exception.
    EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("json.exception"))));
  }
  // Shows that the downloads really reached the server. Without this, a request that was given up
  // early would pass as answered.
  EXPECT_THAT(server.requests(), Contains(testing::Field(&ServedRequest::path, HasSubstr("clouddata"))));
  // The game is started again before the marks are read, with settings that no longer name the
  // test server.
  ASSERT_EQ(Try("config {}"), "");
  EXPECT_THAT(ReadMarks(), Each(Pair(_, 7)));
}

}  // namespace
