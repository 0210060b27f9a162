/*
 * Compares each live collider with the others in every fixed step and reports only changes. The
 * run's list of live colliders is shared, and `touching_` is kept on both sides of a pair. A pair
 * is met from both sides, but `SetTouching` ignores a state that it already holds.
 */
#include "engine/animation/collider.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace engine {

COMPONENT(Collider, Component) { FIELDS(size, offset); }

namespace {

struct LiveColliders : std::vector<Ref<Collider>> {};

}  // namespace

Rect Collider::Bounds() const {
  const Rect rect = node().LocalRect();
  const Vec2 middle = rect.Center() + offset;
  // A node of 100 by 60 around the origin, with no size and an offset of (10, 0), gives a box from
  // (-40, -30) to (60, 30).
  const Vec2 half = (size == Vec2{} ? rect.Size() : size) / 2;
  return node().ToWorld().Bounds({middle - half, middle + half});
}

void Collider::OnEnable() { RunLocal<LiveColliders>().push_back(this); }

void Collider::FixedUpdate() {
  // By index: a handler may enable or disable colliders. One that is skipped is seen in the next step.
  const LiveColliders& all = RunLocal<LiveColliders>();
  for (std::size_t i = 0; i < all.size() && IsLive(); ++i) {
    Collider& other = *all[i];
    if (&other.node() == &node()) continue;
    const bool touching = !Bounds().Intersection(other.Bounds()).IsEmpty();
    SetTouching(other, touching);
    // The handlers just called may have disabled either collider, so the other side is told of a
    // contact only if both are still live.
    other.SetTouching(*this, touching && IsLive() && other.IsLive());
  }
}

void Collider::OnDisable() {
  std::erase(RunLocal<LiveColliders>(), this);
  // Each round removes the last contact before its handlers run, so the loop ends even if they
  // change the list.
  while (!touching_.empty()) {
    Collider& other = *touching_.back();
    SetTouching(other, false);
    other.SetTouching(*this, false);
  }
}

void Collider::SetTouching(Collider& other, bool touching) {
  if (touching == (std::ranges::find(touching_, &other) != touching_.end())) return;
  if (touching) {
    touching_.push_back(&other);
  } else {
    std::erase(touching_, &other);
  }
  const auto call = touching ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
  for (std::size_t i = 0; i < node().components().size(); ++i) {
    Component& listener = *node().components()[i];
    if (listener.IsLive()) Guarded([&] { (listener.*call)(other); });
  }
}

}  // namespace engine
