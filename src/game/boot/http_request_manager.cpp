/*
 * Polls the request once a frame until it is done, then calls `done` with the decoded body, or
 * with an empty optional if the response was not ok.
 */
#include "game/boot/http_request_manager.h"

#include "core/crypto/base64.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace Brisel1 {

Routine HttpRequestManager::Fetch(std::string url,
                                  std::function<void(const std::optional<std::string>&)> done) {
  WebRequest request({.url = std::move(url)});
  while (!request.IsDone()) co_await NextFrame{};
  std::optional<std::string> json;
  if (request.response().ok()) {
    json = Base64::Decode(request.response().body);
    LogInfo("Receive:" + *json);
  }
  done(json);
}

}  // namespace Brisel1
