#pragma once

#include "game/locks/lock_base.h"
#include "game/locks/lock_drag_item.h"

namespace Brisel1 {

class LockKlotskiDragItem;

/// Blocks that slide on a grid until one of them reaches its goal. Cells count from the upper left.
class LockKlotskiBase : public LockBase {
 public:
  int m_SizeX = 0, m_SizeY = 0;  ///< in cells
  float m_GridSize = 0;
  Ref<LockKlotskiDragItem> m_TargetItem;
  int m_TargetX = 0, m_TargetY = 0;

  void DragBegin(LockKlotskiDragItem& Item);
  void DragMove(LockKlotskiDragItem& Item, Vec2 Delta);
  /// A block that has left its place goes on to the next whole cell.
  void DragEnd(LockKlotskiDragItem& Item);
  /// Opens the lock if the target block stands on its goal.
  void ChargeOpen();

 private:
  void SetUp() override;
  /// Whether the block, moved by that many cells along its axis, would lie on the board and on no other.
  bool Fits(const LockKlotskiDragItem& block, int cells) const;
  /// How many cells it can go in that direction (1 or -1), with the direction's sign.
  int Reach(const LockKlotskiDragItem& block, int direction) const;

  std::vector<Ref<LockKlotskiDragItem>> m_AllItems;

  // The drag under way. Distances run along the block's axis.
  Vec2 m_regionPos;  ///< where the block rested
  int minCells_ = 0, maxCells_ = 0;
  float pulled_ = 0;  ///< by the pointer, whatever is in the way
};

class LockKlotskiDragItem : public LockDragItem<LockKlotskiDragItem, LockKlotskiBase> {
 public:
  int m_PosX = 0, m_PosY = 0;  ///< its upper left cell
  int m_SizeX = 1, m_SizeY = 1;
  int m_MoveType = 0;  ///< 0 slides sideways, 1 up and down; any other is fixed
};

}  // namespace Brisel1
