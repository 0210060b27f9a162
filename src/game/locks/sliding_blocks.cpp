/*
 * Runs a board of sliding blocks. DragBegin measures how far the block can go each way, DragMove
 * keeps it within that span, and DragEnd settles it on a whole cell and tests the goal. Collisions
 * are worked out from the cell positions alone, so DragEnd must update these together with the
 * node's position.
 */
#include "game/locks/sliding_blocks.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(LockKlotskiBase, LockBase) {
  FIELDS(m_SizeX, m_SizeY, m_GridSize, m_TargetItem, m_TargetX, m_TargetY);
}
COMPONENT(LockKlotskiDragItem, Component) { FIELDS(m_PosX, m_PosY, m_SizeX, m_SizeY, m_MoveType); }

namespace {

/// A block released closer than this to its place goes back there.
constexpr float kLeastMove = 10;

/// One cell along the block's axis, in columns and rows.
struct Axis {
  explicit Axis(const LockKlotskiDragItem& block) : x(block.m_MoveType == 0), y(block.m_MoveType == 1) {}
  bool IsFixed() const { return x == 0 && y == 0; }
  // Rows count downwards while the node's y grows upwards, hence the minus.
  Vec2 OnScreen() const { return {static_cast<float>(x), static_cast<float>(-y)}; }
  float Along(Vec2 offset) const { return offset.x * OnScreen().x + offset.y * OnScreen().y; }

  int x, y;
};

}  // namespace

void LockKlotskiBase::SetUp() {
  for (const Ref<Image>& block : m_Triggers) {
    m_AllItems.emplace_back(block->node().GetComponent<LockKlotskiDragItem>())->Init(*this);
  }
}

bool LockKlotskiBase::Fits(const LockKlotskiDragItem& block, int cells) const {
  const Axis axis(block);
  // Right and bottom are exclusive: a block 2 wide at column 1 has right 3, and a neighbour
  // starting at column 3 does not overlap it.
  const int left = block.m_PosX + axis.x * cells, right = left + block.m_SizeX;
  const int top = block.m_PosY + axis.y * cells, bottom = top + block.m_SizeY;
  if (left < 0 || top < 0 || right > m_SizeX || bottom > m_SizeY) return false;
  return std::ranges::none_of(m_AllItems, [&](const LockKlotskiDragItem* other) {
    return other != &block && left < other->m_PosX + other->m_SizeX && other->m_PosX < right &&
           top < other->m_PosY + other->m_SizeY && other->m_PosY < bottom;
  });
}

int LockKlotskiBase::Reach(const LockKlotskiDragItem& block, int direction) const {
  // A fixed block stays put for every cell count, so the loop below would never end if it fitted
  // once.
  if (Axis(block).IsFixed()) return 0;
  int cells = 0;
  while (Fits(block, cells + direction)) cells += direction;
  return cells;
}

void LockKlotskiBase::DragBegin(LockKlotskiDragItem& Item) {
  m_regionPos = Item.node().position;
  minCells_ = Reach(Item, -1);
  maxCells_ = Reach(Item, 1);
  pulled_ = 0;
}

void LockKlotskiBase::DragMove(LockKlotskiDragItem& Item, Vec2 Delta) {
  const Axis axis(Item);
  pulled_ += axis.Along(Delta);
  const float offset = std::clamp(pulled_, m_GridSize * static_cast<float>(minCells_),
                                  m_GridSize * static_cast<float>(maxCells_));
  Item.node().position = m_regionPos + axis.OnScreen() * offset;
}

void LockKlotskiBase::DragEnd(LockKlotskiDragItem& Item) {
  const Axis axis(Item);
  // With a grid of 100, a pull of 8 gives 0 cells, 30 gives 1 and 130 gives 2. The sign is put
  // back next, and the clamp cuts the result to the free cells.
  const float begun = std::abs(pulled_) < kLeastMove ? 0 : std::ceil(std::abs(pulled_) / m_GridSize);
  const int cells = std::clamp(static_cast<int>(std::copysign(begun, pulled_)), minCells_, maxCells_);
  Item.node().position = m_regionPos + axis.OnScreen() * (m_GridSize * static_cast<float>(cells));
  Item.m_PosX += axis.x * cells;
  Item.m_PosY += axis.y * cells;
  // A fixed block always ends with 0 cells, yet releasing it still tests the goal.
  if (cells != 0 || axis.IsFixed()) ChargeOpen();
}

void LockKlotskiBase::ChargeOpen() {
  if (m_TargetItem->m_PosX == m_TargetX && m_TargetItem->m_PosY == m_TargetY) LockOpen();
}

}  // namespace Brisel1
