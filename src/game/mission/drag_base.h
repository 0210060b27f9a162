#pragma once

#include "core/namespaces.h"
#include "engine/input/pointer.h"

namespace Brisel1 {

/// On each axis; where the bounds cross, a point below `min` goes to `min`.
Vec2 Clamp(Vec2 point, Vec2 min, Vec2 max);

/// Lets the player drag its node about inside the parent.
class DragBase : public Component, public DragHandler {
 public:
  // The bounds of the anchored position.
  Vec2 m_Min{-9999, -9999}, m_Max{9999, 9999};
  Vec2 m_NowPos;
  bool m_Init = false;

  virtual void Init() { m_Init = true; }

  void OnCreate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override {}

 protected:
  Vec2 InParent(const PointerEvent& event) const;

  Vec2 m_Offset;  ///< from the pointer to the node
};

}  // namespace Brisel1
