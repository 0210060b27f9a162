#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json/record_json.h"
#include "engine/time/routine.h"
#include "game/boot/boot_component.h"

namespace Brisel1 {

/// Fetches records from services that answer with JSON wrapped in Base64.
class HttpRequestManager : public BootComponent<HttpRequestManager> {
 public:
  /// After a failed request it calls back with a default T if `FailedToDo`; after a bad body, never.
  template <class T>
  void Request(std::string url, std::function<void(T)> finishCallBack, bool FailedToDo) {
    Fetch(std::move(url), [=](const std::optional<std::string>& json) {
      if (!json && !FailedToDo) return;
      T result = json ? FromJson<T>(*json) : T{};
      if (finishCallBack) finishCallBack(std::move(result));
    });
  }

 private:
  Routine Fetch(std::string url, std::function<void(const std::optional<std::string>&)> done);
};

}  // namespace Brisel1
