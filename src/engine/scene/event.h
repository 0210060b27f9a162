#pragma once

#include <string>
#include <vector>

#include "engine/base/action.h"

namespace engine {

/// A list of things to call, bound in a template or added by code.
class Event {
 public:
  struct Listener {
    Action call;
    // What the template bound, so that tools can find a button by what it does.
    std::string handler, argument;
  };

  void AddListener(Action call) { listeners.push_back({std::move(call)}); }
  /// Calls the listeners in order; one that throws is logged and does not stop the others.
  void Invoke() const;

  std::vector<Listener> listeners;
};

}  // namespace engine
