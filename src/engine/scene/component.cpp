/*
 * Turns the enabled flag and the node's activity into lifecycle calls: creation once, then
 * enabling or disabling only when the combined state flips.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Refresh();
}

void Component::Refresh() {
  if (!created_ && node_->IsActiveInHierarchy() && !IsDoomed()) {
    created_ = true;
    Scene::Current().components_.push_back({this, calls_});
    Guarded([this] { OnCreate(); });
  }
  const bool live = created_ && enabled_ && node_->IsActiveInHierarchy();
  if (live == live_) return;
  // Stored before the call, so that a nested refresh sees the new state.
  live_ = live;
  if (live && !started_) Scene::Current().hasNewComponents_ = true;
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
