#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Z_SDK {

/// Lets `event` call that method of `owner`, for as long as the owner is enabled.
template <class T>
void BindWhileEnabled(Event& event, T* owner, void (T::*method)()) {
  event.AddListener([target = Ref<T>(owner), method] {
    if (target.IsAlive() && target->enabled()) std::invoke(method, *target);
  });
}

}  // namespace Z_SDK
