#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/action.h"

namespace Zelvik {

/// Actions that any thread adds and one thread takes.
class ActionQueue {
 public:
  void Add(Action action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
  }

  /// Oldest first.
  std::vector<Action> TakeAll() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(actions_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Action> actions_;
};

}  // namespace Zelvik
