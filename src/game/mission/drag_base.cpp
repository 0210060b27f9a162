#include "game/mission/drag_base.h"

#include <algorithm>

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(DragBase, Component) { FIELDS(m_Min, m_Max); }

void DragBase::OnCreate() {
  if (!m_Init) Init();
}

Vec2 DragBase::InParent(const PointerEvent& event) const {
  return Ref(node().parent())->WorldToLocal(event.position);
}

void DragBase::OnBeginDrag(const PointerEvent& event) { m_Offset = node().position - InParent(event); }

void DragBase::OnDrag(const PointerEvent& event) {
  const auto bounded = [](float value, float min, float max) {
    return value < min ? min : std::min(value, max);
  };
  const Vec2 wanted = InParent(event) + m_Offset;
  node().position = m_NowPos = {bounded(wanted.x, m_Min.x, m_Max.x), bounded(wanted.y, m_Min.y, m_Max.y)};
}

}  // namespace Brisel1
