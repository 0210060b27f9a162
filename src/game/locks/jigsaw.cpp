/*
 * Lets pieces be dragged and fixes each one that is dropped within tolerance of its place. A fixed
 * piece stops taking hits, and that same flag tells the lock when no loose piece is left.
 */
#include "game/locks/jigsaw.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/mission/drag_base.h"

namespace Brisel1 {

COMPONENT(LockJigsawBase, LockBase) { FIELDS(m_Tolerance); }
COMPONENT(LockJigsawDragItem, Component) { FIELDS(m_TargetPos, m_MaxPos, m_MinPos); }

void LockJigsawBase::SetUp() {
  for (const Ref<Image>& piece : m_Triggers)
    Ref(piece->node().GetComponent<LockJigsawDragItem>())->Init(*this);
}

void LockJigsawBase::DragBegin(LockJigsawDragItem& Item) {
  m_DragItemTrans = Item.node();
  m_DragItemTrans->SetAsLastSibling();
  pulledTo_ = m_DragItemTrans->position;
}

void LockJigsawBase::DragMove(LockJigsawDragItem& Item, Vec2 Delta) {
  // Adds up without bounds: a pointer that overshoots the edge by 50 must come back 50 before the
  // piece moves again.
  pulledTo_ += Delta;
  m_DragItemTrans->position = Clamp(pulledTo_, Item.m_MinPos, Item.m_MaxPos);
}

void LockJigsawBase::DragEnd(LockJigsawDragItem& Item) {
  const Vec2 miss = Item.node().position - Item.m_TargetPos;
  if (std::abs(miss.x) > m_Tolerance || std::abs(miss.y) > m_Tolerance) return;

  Item.node().GetComponent<Image>()->hitTarget = false;
  tween::Move(Item, Item.m_TargetPos, 0.25s).OwnedBy(*this).OnComplete([this, &piece = Item.node()] {
    piece.SetSiblingIndex(0);  // or it could hide a loose one
    // The flags go off at the drop, not on arrival, so two gliding pieces may both get here;
    // LockOpen ignores the second call.
    if (std::ranges::none_of(m_Triggers, [](const Ref<Image>& other) { return other->hitTarget; }))
      LockOpen();
  });
}

}  // namespace Brisel1
