#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/time.h"

namespace engine {

/// What an answer may hold unless its request says otherwise: room for any JSON or XML answer of a service.
inline constexpr std::int64_t kSmallAnswerBytes = std::int64_t{256} << 10;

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
  /// The most that the answer may hold, its headers and its body as handed on together. The exchange ends the
  /// moment it passes this, or at once when the declared length would, and fails with `kTooLarge`.
  std::int64_t maxAnswerBytes = kSmallAnswerBytes;
  /// Who asks, as the log names it when the answer is too large; empty for the address without its query.
  std::string service;
  /// When set, the body of a 2xx answer is handed to it as it comes, and not kept in `HttpResponse::body`.
  /// False ends the exchange as aborted. Called on the thread that makes the exchange.
  std::function<bool(std::string_view bytes)> onBody;
};

enum class HttpResult {
  Success,              ///< a response with a status below 400
  ConnectionError,      ///< no whole response
  ProtocolError,        ///< a response with a status of 400 or above
  DataProcessingError,  ///< a response that could not be decoded, or that was too large
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  int status = 0;     ///< 0 after a connection error and for an answer that was too large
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
inline constexpr std::string_view kTooLarge = "Answer too large";
}  // namespace HttpErrorText

}  // namespace engine
