#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/time.h"

namespace engine {

/// Names and values, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of that header, whatever the case of its name; empty when there is none.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);
/// Adds the header, in place of any other of that name.
void SetHeader(HttpHeaders& headers, std::string name, std::string value);

struct HttpRequest {
  std::string method = "GET";
  std::string url;  ///< http or https; anything else fails, also as the target of a redirect
  HttpHeaders headers;
  std::string body;
  Seconds timeOut{};  ///< real time for the whole exchange; zero for no limit
  /// Bytes done and in all (0 while unknown): of the body sent if there is one, else of the body received.
  /// Called on the thread that makes the exchange; may be empty.
  std::function<void(std::int64_t done, std::int64_t total)> onProgress;
};

enum class HttpResult {
  Success,              ///< a response with a status below 400
  ConnectionError,      ///< no whole response
  ProtocolError,        ///< a response with a status of 400 or above
  DataProcessingError,  ///< a response that could not be decoded
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  int status = 0;     ///< 0 after a connection error
  std::string error;  ///< empty on success
  HttpHeaders headers;
  std::string body;  ///< also of an error status

  bool ok() const { return result == HttpResult::Success; }
};

/// How `HttpResponse::error` words the connection errors that callers tell apart.
namespace HttpErrorText {
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kCannotResolveHost = "Cannot resolve destination host";
inline constexpr std::string_view kCannotResolveProxy = "Cannot resolve proxy";
inline constexpr std::string_view kSslConnection = "Unable to complete SSL connection";
inline constexpr std::string_view kSslCertificate = "SSL CA certificate error";
inline constexpr std::string_view kTimeOut = "Request timeout";
inline constexpr std::string_view kAborted = "Request aborted";
inline constexpr std::string_view kMalformed = "Malformed request";
}  // namespace HttpErrorText

}  // namespace engine
