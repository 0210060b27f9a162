/*
 * Exchanges the pictures of two tapped tiles: the first tap selects, the second swaps and
 * deselects. After a swap the picture indices are joined into one text and looked up among the
 * accepted arrangements.
 */
#include "game/locks/tile_swap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(LockSwapSprite, LockBase) { FIELDS(m_Sprites, m_Key, m_MyKey, m_LimitNear); }

namespace {

constexpr Color kSelected{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LockSwapSprite::SetUp() {
  m_MyKey.resize(m_Triggers.size());
  for (int index = 0; index < std::ssize(m_Triggers); ++index) ShowTile(index);
}

void LockSwapSprite::Btn_TriggerClick(int index) {
  const int other = m_SlectIndex;
  // With m_LimitNear, tapping tile 3 while 0 is selected only moves the selection to 3. Tapping
  // the selected tile swaps it with itself, which just deselects it.
  if (other == kNone || (m_LimitNear && std::abs(other - index) > 1)) return Select(index);

  std::swap(m_MyKey.at(other), m_MyKey.at(index));
  ShowTile(other);
  ShowTile(index);
  Select(kNone);
  if (Matches()) LockOpen();
}

void LockSwapSprite::Select(int index) {
  if (m_SlectIndex != kNone) m_Triggers.at(m_SlectIndex)->color = kWhite;
  if (index != kNone) m_Triggers.at(index)->color = kSelected;
  m_SlectIndex = index;
}

bool LockSwapSprite::Matches() const {
  std::string arrangement;
  for (const int picture : m_MyKey) arrangement += std::to_string(picture);
  return std::ranges::find(m_Key, arrangement) != m_Key.end();
}

}  // namespace Brisel1
