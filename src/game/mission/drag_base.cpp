/*
 * Moves a node with the pointer inside its bounds, keeping the offset between them from the start
 * of the drag.
 */
#include "game/mission/drag_base.h"

#include <algorithm>

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(DragBase, Component) { FIELDS(m_Min, m_Max); }

Vec2 Clamp(Vec2 point, Vec2 min, Vec2 max) {
  const auto bounded = [](float value, float low, float high) {
    // std::clamp is undefined when low exceeds high; here, low 5 and high 3 turn 4 into 5 and 7
    // into 3.
    return value < low ? low : std::min(value, high);
  };
  return {bounded(point.x, min.x, max.x), bounded(point.y, min.y, max.y)};
}

void DragBase::OnCreate() {
  if (!m_Init) Init();
}

Vec2 DragBase::InParent(const PointerEvent& event) const {
  return Ref(node().parent())->WorldToLocal(event.position);
}

void DragBase::OnBeginDrag(const PointerEvent& event) { m_Offset = node().position - InParent(event); }

void DragBase::OnDrag(const PointerEvent& event) {
  node().position = m_NowPos = Clamp(InParent(event) + m_Offset, m_Min, m_Max);
}

}  // namespace Brisel1
