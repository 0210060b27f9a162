/*
 * Builds the three forms of result and words the codes that come without a text.
 */
#include "core/http/http_ret.h"

#include "engine/net/web_request.h"

namespace Zelvik {

// `downloadHandler` points at the body but shares ownership of the whole request, so the text
// stays valid while either pointer is held. `request` must not be null.
HttpRet::HttpRet(std::string url, std::shared_ptr<const WebRequest> request)
    : url(std::move(url)),
      downloadHandler(request, &request->response().body),
      webRequest(request),
      code(request->response().status) {}

HttpRet::HttpRet(std::string url, std::int64_t code, std::string message)
    : url(std::move(url)), code(code), m_Msg(std::move(message)) {}

HttpRet::HttpRet(std::string url, std::string body)
    : url(std::move(url)), code(200), _text(std::move(body)) {}

std::string HttpRet::ErrorMsg() const {
  // A code with no case of its own, such as 404, reads "Unknown Error".
  switch (static_cast<HttpErrorType>(code)) {
    case HttpErrorType::OK: return "Request Success";
    case HttpErrorType::RequestTimeout: return "Request timeout";
    case HttpErrorType::No_Network: return "No Network";
    default: return "Unknown Error";
  }
}

}  // namespace Zelvik
