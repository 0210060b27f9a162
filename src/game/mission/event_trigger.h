#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Brisel1 {

/// Handlers that a template binds, written like a `tap`.
using EventTrigger = Event;

/// The base of components that receive an animator's events.
class AnimBase : public Component {
 public:
  EventTrigger m_AnimEndCall;
};

}  // namespace Brisel1
