/*
 * Works out where nodes lie from their anchors, size, pivot and scale, anew on each call.
 * `PlaceIn` fits a node into its parent's rectangle; `PlaceInWorld` chains that from the root
 * down, and the setters solve it backwards for `position`.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

Node::Placement Node::PlaceIn(const Rect& parentRect) const {
  const Rect anchored{parentRect.At(anchorMin), parentRect.At(anchorMax)};
  const Vec2 extent = anchored.Size() + size;
  // Puts the pivot at the origin: an extent of 120 with a pivot of 0.5 runs from -60 to 60.
  const Vec2 corner = -extent * pivot;
  return {{corner, corner + extent}, Transform::From(anchored.At(pivot) + position, rotation, scale)};
}

Node::Placement Node::PlaceInWorld() const {
  if (!parent_) return {};
  const Placement outer = parent_->PlaceInWorld();
  const Placement inner = PlaceIn(outer.rect);
  return {inner.rect, outer.toParent * inner.toParent};
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
Rect Node::LocalRect() const { return PlaceIn(ParentRect()).rect; }
Vec2 Node::LocalPosition() const { return PlaceIn(ParentRect()).toParent.origin; }
Transform Node::ToWorld() const { return PlaceInWorld().toParent; }

void Node::SetLocalPosition(Vec2 local) {
  const Rect parentRect = ParentRect();
  // Takes off the anchored point that `PlaceIn` adds.
  position = local - Rect{parentRect.At(anchorMin), parentRect.At(anchorMax)}.At(pivot);
}

void Node::SetWorldPosition(Vec2 world) {
  const Vec2 local = parent_->WorldToLocal(world);
  if (!std::isnan(local.x)) SetLocalPosition(local);  // a parent of no size has no such place
}

}  // namespace engine
