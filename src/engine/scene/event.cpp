#include "engine/scene/event.h"

#include "engine/base/log.h"

namespace engine {

void Event::Invoke() const {
  // A copy, because a listener may change the list or destroy its holder.
  for (const Listener& listener : std::vector(listeners)) Guarded(listener.call);
}

}  // namespace engine
