#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Screen pixels, from the lower left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  ///< since the last event; of a wheel, in notches
  Vec2 pressPosition;
};

// A component takes pointer events by deriving from these. An event goes to the node that was hit or, failing
// that, to its nearest ancestor with a live handler of the kind.

class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

/// A drag begins (at the place of the press) once the pointer has moved a little, and cancels the click.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

/// The node that an event of this kind on `hit` goes to, or null.
template <class Handler>
Node* FindHandler(Node* hit) {
  for (; hit; hit = hit->parent()) {
    for (const auto& component : hit->components()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return hit;
    }
  }
  return nullptr;
}

/// Delivers a click as if the pointer had hit this node.
void Click(Node& hit, const PointerEvent& event);

/// A hit test on its way through one node.
struct HitProbe {
  Vec2 point;  ///< in the node's space
  Rect rect;
  bool hit = false;
  bool blocked = false;  ///< neither the node nor its children can be hit
};

/// Every node whose graphic lies under a point of the screen, topmost first.
std::vector<Node*> HitTest(Vec2 screenPoint);
/// The same among `within` and the nodes below it.
std::vector<Node*> HitTest(Vec2 screenPoint, Node& within);

}  // namespace engine
