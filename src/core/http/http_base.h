#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/http/http_ret.h"
#include "engine/net/http_message.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace Zelvik {

/// Without a value, a request says that it sends and accepts JSON.
using OptionalHeaders = std::optional<HttpHeaders>;

/// A component on a node of its own, named `name`.
template <class Request>
Request& CreateRequestObject(std::string name) {
  return Node::Create(std::move(name)).AddComponent<Request>();
}

/// One HTTP call. From its first frame it makes its attempts under one overall time limit, reports once and
/// destroys its node. Its waits are in game time, unless it is told otherwise.
class HttpBase : public Component {
 public:
  static constexpr int kDefaultRetry = 2;
  static constexpr int kDefaultTimeOut = 10;

  std::string url;
  OptionalHeaders headers;
  HttpCallback callBack;
  int timeOut = kDefaultTimeOut;  ///< seconds, for each attempt and for the whole call
  int retry = kDefaultRetry;      ///< the number of attempts
  int nowReTry = 0;
  bool isNetwork = true;
  /// For a call that holds the player up, perhaps over a paused game. Set it before the first frame.
  bool waitsInRealTime = false;
  /// What an answer may hold, and who asks, for the log (see `HttpRequest`). Set them before the first frame.
  std::int64_t maxAnswerBytes = kSmallAnswerBytes;
  std::string service;

  void InitBase(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry, int timeOut);
  /// Ends the call without a report.
  void CancleReq() { node().Destroy(); }

  struct Verdict {
    bool stop;  ///< another attempt would end in the same way
    HttpErrorType type = HttpErrorType::None;
  };
  static Verdict RequestError(HttpResult result, int responseCode, std::string_view error);
  static Verdict GetRequestResult(const HttpResponse& response);

  void Start() override;

 protected:
  /// The method and the body of an attempt.
  virtual HttpRequest BuildRequest() const = 0;

 private:
  using Attempt = std::shared_ptr<WebRequest>;

  Routine ISend();
  Routine ICheckNetwork();
  Routine ICheckTimeOut();
  Routine IWaitForRetry(int attempt);
  Routine Sleep(Seconds duration);
  void SetWebRequest(HttpRequest& request);
  void HandleResult(const Attempt& request);
  void SendHttpSuccess(const Attempt& request);
  void SendHttpError(std::int64_t errorCode, const std::string& errorMsg = {}, const Attempt& request = {});
  void Report(HttpRet result);
};

}  // namespace Zelvik
