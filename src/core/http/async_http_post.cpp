/*
 * Sends one POST and races it against a timer. `Start` sets both routines going; whichever
 * finishes first goes through `Report`, which calls the caller back and destroys the node, and
 * with it the other routine.
 */
#include "core/http/async_http_post.h"

#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace Zelvik {

void AsyncHttp_Post::Init(std::string url, std::string postData, OptionalHeaders headers,
                          HttpCallback callBack, std::string host, int retry, int timeOut) {
  this->url = std::move(url);
  this->postData = std::move(postData);
  this->headers = std::move(headers);
  this->callBack = std::move(callBack);
  this->Host = std::move(host);
  this->retry = retry;
  this->timeOut = timeOut;
}

void AsyncHttp_Post::Start() {
  ICheckTimeOut();
  IPost();
}

Routine AsyncHttp_Post::IPost() {
  LogInfo("开启请求");
  HttpRequest message{.method = "POST", .url = url, .body = postData};
  if (!Host.empty()) SetHeader(message.headers, "Host", Host);
  LogInfo("发送请求");
  WebRequest request(std::move(message));
  LogInfo("等待结果");
  // `request` lives in the coroutine frame, so the lambda's reference to it stays valid while the
  // routine waits.
  const Until answered{[&] { return request.IsDone(); }};
  co_await answered;

  const HttpResponse& response = request.response();
  if (response.error == HttpErrorText::kMalformed) {
    Fail(HttpErrorType::UnknownException, "请求失败: ", response.error);
  } else if (response.ok() && response.status / 100 == 2) {
    Report(HttpRet(url, response.body));
  } else {
    // A 404 arrives as the message "HTTP status 404", since the reported code does not carry the
    // status.
    Fail(HttpErrorType::UnknownError, "HTTP 请求失败: ",
         response.ok() ? "HTTP status " + std::to_string(response.status) : response.error);
  }
}

Routine AsyncHttp_Post::ICheckTimeOut() {
  co_await Seconds(timeOut);
  Report(HttpRet(url, static_cast<int>(HttpErrorType::RequestTimeout), {}));
}

void AsyncHttp_Post::Fail(HttpErrorType code, const std::string& logPrefix, const std::string& message) {
  LogInfo(logPrefix + message);
  Report(HttpRet(url, static_cast<int>(code), message));
}

void AsyncHttp_Post::Report(const HttpRet& result) {
  // `Guarded` keeps a throwing callback from skipping the `Destroy` below.
  if (callBack) Guarded([&] { callBack(result); });
  node().Destroy();
}

}  // namespace Zelvik
