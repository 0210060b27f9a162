#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <thread>

#include "engine/net/http_message.h"

namespace engine {

/// An HTTP exchange that runs beside the frames. It is sent when it is made and aborted when it is destroyed,
/// so one that is a routine's local ends with the routine:
///
///   WebRequest request(message);
///   co_await Until{[&] { return request.IsDone(); }};
///   if (request.response().ok()) ...
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);

  /// Never in the frame in which it was sent.
  bool IsDone();
  /// Only once it is done.
  const HttpResponse& response() const { return response_.value(); }
  /// Makes it end promptly, with a connection error.
  void Abort() { worker_.request_stop(); }

 private:
  std::int64_t sentInFrame_;
  std::chrono::steady_clock::time_point waitUntil_;
  std::future<HttpResponse> answer_;
  std::optional<HttpResponse> response_;
  std::jthread worker_;
};

}  // namespace engine
