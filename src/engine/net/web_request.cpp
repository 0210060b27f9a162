#include "engine/net/web_request.h"

#include "engine/app/app.h"
#include "engine/net/http_transport.h"

namespace engine {
namespace {

/// A virtual clock would race through any time-out before the quickest server had answered. It therefore
/// stands still for the answer, though not for ever: the server may be silent.
std::chrono::milliseconds Patience(Seconds timeOut) {
  if (!App::Current().host().HasVirtualClock()) return {};
  constexpr Seconds kLongest = 2s;
  return duration_cast<std::chrono::milliseconds>(timeOut > 0s ? std::min(kLongest, timeOut / 2) : kLongest);
}

}  // namespace

WebRequest::WebRequest(HttpRequest request)
    : sentInFrame_(Time::FrameCount()),
      waitUntil_(std::chrono::steady_clock::now() + Patience(request.timeOut)) {
  std::packaged_task<HttpResponse(std::stop_token)> fetch(
      [transport = HttpTransport(), request = std::move(request)](std::stop_token stop) {
        return transport.Fetch(request, stop);
      });
  answer_ = fetch.get_future();
  worker_ = std::jthread(std::move(fetch));
}

bool WebRequest::IsDone() {
  if (!response_ && Time::FrameCount() != sentInFrame_ &&
      answer_.wait_until(waitUntil_) == std::future_status::ready) {
    response_ = answer_.get();
  }
  return response_.has_value();
}

}  // namespace engine
