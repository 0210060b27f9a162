#pragma once

#include "game/locks/lock_base.h"
#include "game/locks/lock_drag_item.h"

namespace Brisel1 {

class LockJigsawDragItem;

/// A jigsaw: each trigger is a piece that snaps in when it is dropped near its place.
class LockJigsawBase : public LockBase {
 public:
  float m_Tolerance = 0;  ///< on each axis

  void DragBegin(LockJigsawDragItem& Item);
  void DragMove(LockJigsawDragItem& Item, Vec2 Delta);
  void DragEnd(LockJigsawDragItem& Item);

 private:
  void SetUp() override;

  Ref<Node> m_DragItemTrans;
  Vec2 pulledTo_;  ///< where the piece would be without its bounds
};

class LockJigsawDragItem : public LockDragItem<LockJigsawDragItem, LockJigsawBase> {
 public:
  Vec2 m_TargetPos;
  Vec2 m_MaxPos{265, 265}, m_MinPos{-265, -265};
};

}  // namespace Brisel1
