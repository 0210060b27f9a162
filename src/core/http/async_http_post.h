#pragma once

#include <stop_token>

#include "core/http/http_base.h"

namespace Zelvik {

/// A POST of raw bytes in a single attempt, optionally under another Host header. Any 2xx status is reported
/// as 200, any other answer or none as -1001, and a request that cannot be made at all as -1002.
class AsyncHttp_Post : public Component {
 public:
  std::string url;
  OptionalHeaders headers;  ///< not sent
  HttpCallback callBack;
  int timeOut = HttpBase::kDefaultTimeOut;  ///< seconds of game time
  std::string postData;
  int retry = HttpBase::kDefaultRetry;  ///< not used
  std::string Host;

  void Init(std::string url, std::string postData, OptionalHeaders headers, HttpCallback callBack,
            std::string host, int retry, int timeOut);
  /// Ends the call without a report.
  void CancleReq() { node().Destroy(); }
  /// Stopped once the call has ended, in whatever way.
  std::stop_token Token() const { return _token.get_token(); }

  void Start() override;
  void OnDestroy() override { _token.request_stop(); }

 private:
  Routine IPost();
  Routine ICheckTimeOut();
  void Fail(HttpErrorType code, const std::string& logPrefix, const std::string& message);
  void Report(const HttpRet& result);

  std::stop_source _token;
};

}  // namespace Zelvik
