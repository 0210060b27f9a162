/*
 * Runs one HTTP call from its first frame to its single report. `Start` sets a timer and the
 * sending routine going side by side; the sender checks the network, has the subclass build each
 * attempt, and lets `GetRequestResult` decide between another try and the end. Success, failure
 * and time-out all meet in `Report`, which calls back and destroys the node, so the timer and the
 * sender do not both report.
 */
#include "core/http/http_base.h"

#include <fmt/core.h>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace Zelvik {
namespace {

constexpr int kTooManyRequests = 429;

bool IsNamedErrorStatus(HttpErrorType status) {
  using enum HttpErrorType;
  // The ranges are inclusive, 400 to 417 and 500 to 505. 429 lies outside both, which is why
  // `RequestError` tests for it apart.
  return (status >= BadRequest && status <= ExpectationFailed) ||
         (status >= InternalServerError && status <= HttpVersionNotSupported);
}

bool IsTransient(HttpErrorType status) {
  using enum HttpErrorType;
  return status == RequestTimeout || status == InternalServerError || status == BadGateway ||
         status == ServiceUnavailable || status == GatewayTimeout;
}

/// A query may hold an access token, which must not reach the log.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

}  // namespace

void HttpBase::InitBase(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry,
                        int timeOut) {
  this->url = std::move(url);
  this->headers = std::move(headers);
  this->callBack = std::move(callBack);
  this->retry = retry;
  this->timeOut = timeOut;
}

HttpBase::Verdict HttpBase::RequestError(HttpResult result, int responseCode, std::string_view error) {
  // A dropped connection is worth another try, a timed-out one is not: an attempt may last as long
  // as the whole call, so no time would be left.
  if (result == HttpResult::ConnectionError) return {.stop = error == HttpErrorText::kTimeOut};
  if (result != HttpResult::ProtocolError) return {.stop = true};
  const auto status = static_cast<HttpErrorType>(responseCode);
  // A 404 stops with its status as the type; a 503 lets the call go on.
  if (IsNamedErrorStatus(status)) return {.stop = !IsTransient(status), .type = status};
  return {.stop = responseCode != kTooManyRequests};
}

HttpBase::Verdict HttpBase::GetRequestResult(const HttpResponse& response) {
  if (response.ok()) return {.stop = true};
  return RequestError(response.result, response.status, response.error);
}

void HttpBase::Start() {
  ICheckTimeOut();
  ISend();
}

Routine HttpBase::ISend() {
  co_await ICheckNetwork();
  if (!isNetwork) co_return;

  nowReTry = 0;
  Attempt request;
  for (int attempt = 1; attempt <= retry; ++attempt) {
    // Built afresh for each attempt, as the message is moved into the `WebRequest`.
    HttpRequest message = BuildRequest();
    SetWebRequest(message);
    request = std::make_shared<WebRequest>(std::move(message));
    const Until answered{[&] { return request->IsDone(); }};
    co_await answered;

    if (GetRequestResult(request->response()).stop) break;
    // The last attempt counts too: two 503 answers with `retry` 2 give 2.
    ++nowReTry;
    co_await IWaitForRetry(attempt);
  }
  // A call that was allowed no attempt is left to the timer.
  if (request) HandleResult(request);
}

Routine HttpBase::ICheckNetwork() {
  if (App::Current().host().IsNetworkReachable()) co_return;
  co_await Sleep(1s);
  // Set before the report, so that `ISend`, which waits on this routine, sends nothing.
  isNetwork = false;
  SendHttpError(static_cast<int>(HttpErrorType::No_Network));
}

Routine HttpBase::ICheckTimeOut() {
  // Runs from the start of the call, so pauses between attempts count. With 10 s, a refusal after
  // 1 s and a pause of 2 s leave 7 s for the second attempt.
  co_await Sleep(Seconds(timeOut));
  SendHttpError(static_cast<int>(HttpErrorType::RequestTimeout));
}

// With `retry` 3 the pauses are 2 s and 4 s; after the third attempt it is 0.
Routine HttpBase::IWaitForRetry(int attempt) { return Sleep(Seconds(attempt < retry ? 2 * attempt : 0)); }

Routine HttpBase::Sleep(Seconds duration) {
  if (waitsInRealTime) {
    co_await RealTime{duration};
  } else {
    co_await duration;
  }
}

void HttpBase::SetWebRequest(HttpRequest& request) {
  // An optional that holds an empty set counts as given and gets no defaults.
  if (!headers) {
    headers = HttpHeaders{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}};
  }
  request.url = url;
  request.timeOut = Seconds(timeOut);
  request.maxAnswerBytes = maxAnswerBytes;
  request.service = service;
  for (const auto& [name, value] : *headers) SetHeader(request.headers, name, value);
}

void HttpBase::HandleResult(const Attempt& request) {
  const HttpResponse& response = request->response();
  if (response.ok()) return SendHttpSuccess(request);
  SendHttpError(response.status, response.error, request);
}

void HttpBase::SendHttpSuccess(const Attempt& request) { Report(HttpRet(url, request)); }

void HttpBase::SendHttpError(std::int64_t errorCode, const std::string& errorMsg, const Attempt& request) {
  HttpRet result(url, errorCode, errorMsg);
  result.webRequest = request;
  // `result.msg()` gives the log a text even when `errorMsg` is empty, such as "No Network".
  LogWarning(
      fmt::format("HTTP request failed: {} code:{} error:{}", WithoutQuery(url), errorCode, result.msg()));
  Report(std::move(result));
}

void HttpBase::Report(HttpRet result) {
  result.reTryCount = nowReTry;
  try {
    if (callBack) callBack(result);
  } catch (const std::exception&) {
    // The caller's failure is not the request's, which ends as usual.
  }
  node().Destroy();
}

}  // namespace Zelvik
