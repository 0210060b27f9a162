#pragma once

#include "engine/base/log.h"
#include "engine/input/pointer.h"

namespace engine {

/// Makes `call` on each handler of its kind that is live on the node when the event arrives.
template <class Handler>
void Deliver(Node* node, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& component : node->components()) {
    if (component->IsLive() && dynamic_cast<Handler*>(component.get())) receivers.emplace_back(*component);
  }
  for (const Ref<Component>& receiver : receivers) {
    if (receiver.IsAlive()) Guarded([&] { (dynamic_cast<Handler&>(*receiver).*call)(event); });
  }
}

}  // namespace engine
