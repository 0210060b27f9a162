#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/http/http_error_type.h"
#include "core/namespaces.h"

namespace engine {
class WebRequest;
}

namespace Zelvik {

/// The result of an HTTP call.
class HttpRet {
 public:
  /// A success: the status and the body are those of the finished request.
  HttpRet(std::string url, std::shared_ptr<const WebRequest> request);
  /// A failure. It has no text, even when the server sent one.
  HttpRet(std::string url, std::int64_t code, std::string message);
  /// Code 200 with this body.
  HttpRet(std::string url, std::string body);

  /// The HTTP status, 0 for a connection error, or a code of the layer (`HttpErrorType`).
  std::int64_t Code() const { return code; }
  bool isOk() const { return code >= 200 && code <= 299; }
  /// The failure's own text, or else `ErrorMsg`.
  std::string msg() const { return m_Msg.empty() ? ErrorMsg() : m_Msg; }
  std::string ErrorMsg() const;
  const std::string& text() const { return downloadHandler ? *downloadHandler : _text; }

  std::string url;
  /// How many failed attempts were judged worth retrying.
  int reTryCount = 0;
  /// The response's buffer, and the request of the last attempt; either may be null.
  std::shared_ptr<const std::string> downloadHandler;
  std::shared_ptr<const WebRequest> webRequest;

 private:
  std::int64_t code;
  std::string m_Msg;
  std::string _text;
};

/// Runs once, on the main thread; may be empty.
using HttpCallback = std::function<void(const HttpRet&)>;

}  // namespace Zelvik
