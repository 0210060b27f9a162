#pragma once

#include "game/locks/lock_base.h"

namespace Brisel1 {

/// A row of tiles: tapping one and then another exchanges their pictures.
class LockSwapSprite : public LockBase {
 public:
  static constexpr int kNone = -1;

  std::vector<SpritePtr> m_Sprites;
  std::vector<std::string> m_Key;  ///< every accepted arrangement, as its picture indices in a row: "0123"
  std::vector<int> m_MyKey;        ///< each tile's picture
  int m_SlectIndex = kNone;
  bool m_LimitNear = true;  ///< only neighbours swap

  void Btn_TriggerClick(int index) override;

 private:
  void SetUp() override;
  void Select(int index);
  void ShowTile(int index) const { m_Triggers.at(index)->sprite = m_Sprites.at(m_MyKey.at(index)); }
  bool Matches() const;
};

}  // namespace Brisel1
