/*
 * Runs real requests against a TestServer and checks both what the server saw and what the caller
 * got. Fetch waits for its answer; the last test goes through WebRequest instead, which lets
 * frames go on. A reply with an error status and a connection that fails are reported apart, and
 * limits on size, time, scheme and certificate come back as distinct error texts. Where a request
 * must not go out, the server's list of requests has to stay empty.
 */
#include "engine/net/http_transport.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/net/web_form.h"
#include "engine/net/web_request.h"
#include "support/app_test.h"
#include "support/test_server.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

using HttpTransportTest = AppTest;

// Uses a new transport for each call, so no state of one carries over to the next request.
HttpResponse Fetch(const HttpRequest& request) { return HttpTransport().Fetch(request); }

TEST_F(HttpTransportTest, CarriesAnyMethodWithItsHeadersAndBytes) {
  // The length is spelled out because a plain literal would end at the zero byte. The last byte is
  // not valid UTF-8, so treating the body as text would show.
  const std::string bytes("a\0\xff", 3);
  TestServer server([](const ServedRequest& request) { return Reply{201, request.body, {{"ETag", "7"}}}; });
  for (const std::string method : {"POST", "PUT", "DELETE"}) {
    std::int64_t sent = 0;
    const HttpResponse response = Fetch(
        {method, server.Url("/x?y=1"), {{"X-Sign", "s"}}, bytes, 10s, [&](std::int64_t done, std::int64_t) {
           sent = done;
         }});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, bytes);
    // Sent as ETag and found as etag: the case of a header's name doesn't count.
    EXPECT_EQ(FindHeader(response.headers, "etag"), "7");
    EXPECT_EQ(sent, 3);
    const ServedRequest seen = server.requests().back();
    EXPECT_EQ(seen.method, method);
    EXPECT_EQ(seen.target, "/x?y=1");
    EXPECT_EQ(seen.Header("X-Sign"), "s");
    // The transport adds no type of its own to a body that came without one.
    EXPECT_EQ(seen.Header("Content-Type"), "");
  }
}

TEST_F(HttpTransportTest, TellsAnErrorStatusFromAFailedConnection) {
  // Held in an optional so that the test can shut the server down midway. The first request gets
  // the 404, the second no answer.
  std::optional<TestServer> server(std::in_place, std::vector{Reply{404, "gone"}, Reply::Silence()});
  const std::string url = server->Url();
  const HttpResponse missing = Fetch({.url = url});
  EXPECT_EQ(missing.result, HttpResult::ProtocolError);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "gone");

  EXPECT_EQ(Fetch({.url = url, .timeOut = 50ms}).error, HttpErrorText::kTimeOut);
  // Nothing listens on the port any longer, so the saved address now leads to a refused
  // connection.
  server.reset();
  const HttpResponse refused = Fetch({.url = url});
  EXPECT_EQ(refused.result, HttpResult::ConnectionError);
  EXPECT_EQ(refused.error, HttpErrorText::kCannotConnect);
}

TEST_F(HttpTransportTest, TrustsOnlyAKnownCertificateForTheRightHost) {
  TestServer server({Reply{200, "secret"}}, TestServer::Scheme::Https);
  EXPECT_EQ(Fetch({.url = server.Url()}).error, HttpErrorText::kSslCertificate);
  // The connection fails before the request is sent, so the server never gets to see it.
  EXPECT_TRUE(server.requests().empty());

  RestartWithSettings(R"({"Network": {"extraCaFile": ")" + TestServer::CertificateFile() + "\"}}");
  EXPECT_EQ(Fetch({.url = server.Url()}).body, "secret");
  // Keeps the colon, as in ":8443". The certificate is trusted by now, so what fails below is the
  // name: it was not issued for localhost.
  const std::string port = server.Host().substr(server.Host().find(':'));
  EXPECT_EQ(Fetch({.url = "https://localhost" + port}).error, HttpErrorText::kSslCertificate);
}

TEST_F(HttpTransportTest, FollowsRedirectsButNeverLeavesHttp) {
  std::ofstream(temp / "private") << "private";
  const std::string file = "file://" + (temp / "private").string();
  TestServer server([&](const ServedRequest& request) {
    if (request.path == "/end") return Reply{200, request.method + request.body};
    // /hop leads to /end, while /file tries to lead out of HTTP to a file on disk.
    return Reply{302, "", {{"Location", request.path == "/file" ? file : "/end"}}};
  });
  EXPECT_EQ(Fetch({.url = server.Url("/hop")}).body, "GET");
  // The redirect keeps both method and body, which the reply echoes: PUT and " save".
  EXPECT_EQ(Fetch({.method = "PUT", .url = server.Url("/hop"), .body = " save"}).body, "PUT save");
  // A file address is refused whether asked for directly or reached by a redirect. The rest have a
  // wrong scheme, none, no host, or nothing at all.
  for (const std::string& url : {file, server.Url("/file"), "ftp://" + server.Host(), server.Host(),
                                 "http:///" + server.Host(), std::string()}) {
    EXPECT_EQ(Fetch({.url = url}).error, HttpErrorText::kMalformed) << url;
  }
}

TEST_F(HttpTransportTest, NeverFollowsAnEncryptedRequestIntoTheClear) {
  TestServer::TrustCertificate();
  // Declared before `secure`, whose handler refers to it, and so destroyed after it.
  TestServer plain({Reply{200, "in the clear"}});
  TestServer secure(
      [&](const ServedRequest& request) {
        if (request.path == "/end") return Reply{200, "encrypted"};
        // /down points from HTTPS to plain HTTP; the other redirect stays on the same encrypted
        // server.
        return Reply{302, "", {{"Location", request.path == "/down" ? plain.Url("/end") : "/end"}}};
      },
      TestServer::Scheme::Https);
  EXPECT_EQ(Fetch({.url = secure.Url("/hop")}).body, "encrypted");
  EXPECT_EQ(Fetch({.url = secure.Url("/down")}).error, HttpErrorText::kMalformed);
  // Refusing the answer would be too late: the plain server must not even receive the request.
  EXPECT_TRUE(plain.requests().empty());
}

TEST_F(HttpTransportTest, DropsAnAnswerTheMomentItPassesItsBound) {
  // 65,536 bytes, counted over headers and body together. A body of exactly that size is therefore
  // too much, once its headers are added.
  constexpr std::int64_t kBound = 64 << 10;
  HttpHeaders manyHeaders;
  // The values alone come to 2,000 × 40 = 80,000 bytes, so the headers pass the bound beside a
  // body of two.
  for (int header = 0; header < 2'000; ++header)
    manyHeaders.emplace_back(fmt::format("X-{}", header), std::string(40, 'h'));
  const struct {
    const char* what;
    Reply reply;
    bool kept;
  } cases[] = {
      {"endless", Reply::Endless(R"({"time": )"), false},
      {"a declared 100 MB", Reply::Padded("{", std::int64_t{100} << 20, "}"), false},
      {"the bound, with the headers beside it", Reply::Padded("{", kBound, "}"), false},
      {"headers", {200, "{}", manyHeaders}, false},
      {"the endless body of a redirect", {302, "<", {{"Location", "/"}}, Reply::kEndless}, false},
      {"an error status", {500, std::string(kBound, 'e')}, false},
      {"half the bound", Reply::Padded("{", kBound / 2, "}"), true},
  };
  for (const auto& [what, reply, kept] : cases) {
    SCOPED_TRACE(what);
    TestServer server({reply});
    // The service's name ends the logged line, so that a reader can tell whose answer was dropped.
    const std::string line = fmt::format("past the {} bytes allowed: the test's service", kBound);
    const auto logged = [&] {
      return std::ranges::count_if(LogLines(),
                                   [&](const std::string& logged) { return logged.ends_with(line); });
    };
    // The log keeps the lines of earlier cases, so it is the difference that must be one.
    const auto before = logged();
    // The generous time-out makes sure that it is the bound that ends an endless answer.
    const HttpResponse response = Fetch(
        {.url = server.Url(), .timeOut = 20s, .maxAnswerBytes = kBound, .service = "the test's service"});
    EXPECT_EQ(response.ok(), kept);
    EXPECT_EQ(response.error == HttpErrorText::kTooLarge, !kept);
    // A dropped answer leaves no partial body behind; the one that is kept has its 32,768 bytes.
    EXPECT_EQ(response.body.size(), kept ? kBound / 2 : 0);
    EXPECT_EQ(logged() - before, kept ? 0 : 1);
  }
}

TEST_F(HttpTransportTest, HandsOnTheBodyOfASuccessAsItComes) {
  TestServer server([](const ServedRequest& request) {
    return request.path == "/missing" ? Reply{404, "<Error/>"} : Reply::Padded("<", 1 << 20, ">");
  });
  std::int64_t handed = 0;
  // Returning true asks for more; returning false, as further down, ends the request as aborted.
  HttpRequest request{.url = server.Url(), .maxAnswerBytes = 2 << 20, .onBody = [&](std::string_view bytes) {
                        handed += std::ssize(bytes);
                        return true;
                      }};
  const HttpResponse success = Fetch(request);
  EXPECT_TRUE(success.ok());
  EXPECT_EQ(handed, 1 << 20);
  EXPECT_EQ(success.body, "");

  handed = 0;
  request.url = server.Url("/missing");
  // An error's body goes into the response and not to onBody, so a receiver of content never
  // mistakes an error page for it.
  EXPECT_EQ(Fetch(request).body, "<Error/>");
  EXPECT_EQ(handed, 0);

  request.url = server.Url();
  request.onBody = [](std::string_view) { return false; };
  EXPECT_EQ(Fetch(request).error, HttpErrorText::kAborted);
}

TEST_F(HttpTransportTest, RefusesAHeaderThatWouldBreakItsLine) {
  TestServer server({Reply{}});
  // The line break in the value would start a second header, B. The request fails before anything
  // is sent.
  EXPECT_FALSE(Fetch({.url = server.Url(), .headers = {{"A", "1\r\nB: 2"}}}).ok());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTransportTest, EncodesAFormUrlStyleUntilItHoldsAFile) {
  TestServer server({Reply{}});
  HttpRequest request{.method = "POST", .url = server.Url()};
  WebForm form;
  form.AddField("a b", "1&2=é");
  form.AddField("empty", "");
  form.WriteTo(request);
  // Space, &, = and both UTF-8 bytes of é are escaped, and an empty field keeps its name and
  // equals sign.
  EXPECT_EQ(request.body, "a%20b=1%262%3D%C3%A9&empty=");

  // Looks like the closing line of a multipart body. If the form's boundary matched it, the file
  // would end early.
  const std::string bytes = "\r\n--form-boundary-00000000--\r\n";
  form.AddFile("log", bytes, "a\"b.txt");
  // The second call must replace the body of the first, since the server is to find exactly three
  // parts.
  form.WriteTo(request);
  ASSERT_TRUE(Fetch(request).ok());
  EXPECT_THAT(server.requests().at(0).parts,
              ElementsAre(Pair("a b", "1&2=é"), Pair("empty", ""), Pair("log", bytes)));
}

TEST_F(HttpTransportTest, FramesGoOnWhileARequestWaitsUntilItIsAborted) {
  TestServer server({Reply::Silence()});
  WebRequest request({.url = server.Url()});
  // Waits until the request has reached the server, so that the frames after it run while an
  // answer is really pending.
  ASSERT_TRUE(StepUntil([&] { return server.requests().size() == 1; }));
  Frames(3);
  EXPECT_FALSE(request.IsDone());
  request.Abort();
  // Abort need not take effect at once; the request is done in one of the following frames.
  ASSERT_TRUE(StepUntil([&] { return request.IsDone(); }));
  EXPECT_EQ(request.response().error, HttpErrorText::kAborted);
}

}  // namespace
