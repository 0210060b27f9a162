/*
 * Tests HTTP calls from request to report against a local server that repeats its last reply once
 * the list runs out. Callbacks collect into reports, and Result waits for one report, checks that
 * no second one follows and that the scene is empty again, then hands it over. Delays are measured
 * in game time, so stopping that clock also holds back a report.
 */
#include "core/http/http_client.h"

#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/test_server.h"

using namespace Zelvik;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class HttpClientTest : public AppTest {
 protected:
  /// Waits for the one report.
  HttpRet Result() {
    // Waits 11 s more after the report, longer than the 10 s limit the tests use, so a late second
    // report would show. The exchange empties the list for the next call.
    const double start = Time::Now();
    EXPECT_TRUE(StepUntil([&] { return !reports.empty(); }));
    elapsed = Time::Now() - start;
    Wait(11s);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Scene::Current().root().children().empty());
    return std::exchange(reports, {}).at(0);
  }

  std::vector<HttpRet> reports;
  const HttpCallback keep = [this](const HttpRet& result) { reports.push_back(result); };
  double elapsed = 0;  ///< game time
};

TEST_F(HttpClientTest, RetriesOnlyWhatMayPassAndWaitsLongerEachTime) {
  // The pauses grow from 2 s to 4 s, so 500, 502, 201 takes 6 s. With 504 the attempts fall at 0,
  // 2 and 6 s, and the 10 s limit ends the next pause with code 408. A final failure is reported
  // without a pause. With retry 0 nothing is sent, and the limit alone produces the report.
  const struct {
    std::vector<Reply> replies;
    int retry, code;
    std::size_t attempts;
    int reTryCount;
    double waited;
  } cases[] = {
      {{{503}}, 2, 503, 2, 2, 2},
      {{{500}, {502}, {201}}, 3, 201, 3, 2, 6},
      {{{429}, {200}}, 2, 200, 2, 1, 2},
      {{{408}, {404}}, 3, 404, 2, 1, 2},
      {{{404}}, 2, 404, 1, 0, 0},
      {{{501}}, 2, 501, 1, 0, 0},
      {{{418}}, 2, 418, 1, 0, 0},
      {{{504}}, 9, 408, 3, 3, 10},
      {{Reply::Silence()}, 3, 408, 1, 0, 10},
      {{{200}}, 0, 408, 0, 0, 10},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.replies[0].status);
    TestServer server(each.replies);
    HttpClient::Post(server.Url(), "{}", keep, {}, each.retry, 10);
    const HttpRet result = Result();
    EXPECT_EQ(result.Code(), each.code);
    EXPECT_EQ(result.isOk(), each.code < 300);
    EXPECT_EQ(result.reTryCount, each.reTryCount);
    EXPECT_EQ(server.requests().size(), each.attempts);
    EXPECT_NEAR(elapsed, each.waited, 0.5);
  }
}

TEST_F(HttpClientTest, ReportsTheBodyOfASuccessAndTheErrorOfAFailure) {
  TestServer server({{200, "yes"}, {201}, {403, "no"}});
  HttpClient::Get(server.Url("/a"), keep);
  const HttpRet found = Result();
  EXPECT_EQ(found.text(), "yes");
  EXPECT_EQ(found.msg(), "Request Success");
  EXPECT_EQ(found.url, server.Url("/a"));

  HttpClient::Get(server.Url(), keep);
  // A success with an empty body gets this message too.
  EXPECT_EQ(Result().msg(), "Unknown Error");

  HttpClient::Get(server.Url("/b?token=hush"), keep);
  const HttpRet refused = Result();
  EXPECT_EQ(refused.text(), "");
  EXPECT_THAT(refused.msg(), HasSubstr("403"));
  EXPECT_THAT(LogLines(), Contains(HasSubstr(server.Url("/b"))));
  // The address is logged without its query, which may carry a token.
  EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("hush"))));
}

TEST_F(HttpClientTest, SendsEachKindOfCallWithDefaultOrGivenHeaders) {
  TestServer server({{200, "body"}});
  HttpClient::Head(server.Url(), keep);
  EXPECT_EQ(Result().text(), "");
  HttpClient::Put(server.Url(), "bytes", keep, HttpHeaders{{"X-Id", "7"}});
  Result();
  WebForm form;
  form.AddField("a", "1");
  HttpClient::Post(server.Url(), form, keep, HttpHeaders{});
  Result();

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].method, "HEAD");
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(seen[0].Header("Accept"), "application/json");
  // Given headers replace the defaults, so no content type follows the 7. A form still gets its
  // own type, even with an empty set of headers.
  EXPECT_EQ(seen[1].method + seen[1].body + seen[1].Header("X-Id") + seen[1].Header("Content-Type"),
            "PUTbytes7");
  EXPECT_EQ(seen[2].method + seen[2].body, "POSTa=1");
  EXPECT_EQ(seen[2].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRetriedButATimedOutAttemptIsNot) {
  // The certificate is not registered as trusted here, so the handshake fails before any request
  // is sent. That explains code 0 and the empty request list after two attempts.
  TestServer server({Reply{}}, TestServer::Scheme::Https);
  HttpTools::Get(server.Url(), keep, {}, 2, 10);
  const HttpRet result = Result();
  EXPECT_EQ(result.Code(), 0);
  EXPECT_EQ(result.reTryCount, 2);
  EXPECT_THAT(result.msg(), HasSubstr("SSL CA certificate"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(HttpBase::RequestError(HttpResult::ConnectionError, 0, "Request timeout").stop);
}

TEST_F(HttpClientTest, OfflineItSendsNothingAndReportsAfterASecondOfGameTime) {
  TestServer server({Reply{}});
  host.networkReachable = false;
  Time::SetScale(0);
  HttpClient::Get(server.Url(), keep);
  // Frames pass but game time stands still, so the one-second delay before the report does not run
  // down.
  Frames(900);
  EXPECT_TRUE(reports.empty());
  Time::SetScale(1);
  const HttpRet result = Result();
  EXPECT_EQ(result.Code(), -1000);
  EXPECT_EQ(result.msg(), "No Network");
  EXPECT_NEAR(elapsed, 1, 0.1);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, NeitherCancellingNorAThrowingCallbackLeavesAnythingBehind) {
  TestServer server({Reply{503}});
  const Ref<HttpBase> call = HttpTools::Get(server.Url(), keep, {}, 3, 10);
  // The first attempt has failed and the second has not been sent, so the call is cancelled during
  // its pause. It must add neither a report nor a request.
  ASSERT_TRUE(StepUntil([&] { return call->nowReTry == 1; }));
  call->CancleReq();
  HttpClient::Get(server.Url(), [&](const HttpRet& result) {
    keep(result);
    // Thrown after the result is kept, so Result can still check that the call's node is gone.
    throw std::runtime_error("the caller's fault");
  });
  EXPECT_EQ(Result().Code(), 503);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClientTest, TheSingleAttemptPostHasItsOwnCodes) {
  TestServer server({{202, "taken"}, {503}, {304}, Reply::Silence()});
  const auto post = [&](const std::string& url) {
    HttpTools::PostNetHttp(url, "bytes", keep, HttpHeaders{{"X-Id", "7"}}, "other.invalid", 3, 10);
    return Result();
  };
  const HttpRet taken = post(server.Url());
  EXPECT_EQ(taken.Code(), 200);
  EXPECT_EQ(taken.text(), "taken");
  // The host argument replaces the Host header, and X-Id does not arrive.
  const ServedRequest seen = server.requests().at(0);
  EXPECT_EQ(seen.Header("Host") + seen.Header("X-Id") + seen.body, "other.invalidbytes");

  // 503 and 304 share one code, and silence ends in 408. Despite the retry count of 3, each call
  // makes one attempt; the empty address below makes none.
  for (const int code : {-1001, -1001, 408}) EXPECT_EQ(post(server.Url()).Code(), code);
  EXPECT_EQ(post("").Code(), -1002);
  EXPECT_EQ(server.requests().size(), 4u);
}

}  // namespace
