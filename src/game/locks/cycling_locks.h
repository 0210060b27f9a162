#pragma once

#include "game/locks/lock_base.h"

namespace Brisel1 {

/// A lock whose triggers each hold a value that a tap steps on, round and round.
class LockCyclingBase : public LockBase {
 public:
  std::vector<int> m_Key;
  std::vector<int> m_MyKey;  ///< the present values; zeros unless the template presets them

 protected:
  void SetUp() override { m_MyKey.resize(m_Key.size()); }
  /// Gives the trigger's new value. A `count` of 0 never wraps.
  int Step(int index, int count);
  bool Matches() const { return m_MyKey == m_Key; }
};

/// Parts that step along a track.
class LockMoveBase : public LockCyclingBase {
 public:
  std::vector<Ref<Node>> m_MoveTrans;
  int m_MaxKey = 0;  ///< positions per part
  Vec2 m_Distance;   ///< from one position to the next

  void Btn_TriggerClick(int index) override;

 private:
  void SetUp() override;

  std::vector<Vec2> m_RegionPos;  ///< where the parts rest
};

/// Dials: the triggers themselves turn.
class LockRotateBase : public LockCyclingBase {
 public:
  int m_MaxKey = 0;  ///< positions per dial
  int m_Sign = -1;   ///< -1 turns clockwise

  void Btn_TriggerClick(int index) override;

 private:
  void SetUp() override;

  std::vector<Ref<Node>> m_Trans;
  float m_Power = 0;  ///< whole degrees per position
};

/// Strips of digits that roll past a window.
class LockSliderText : public LockCyclingBase {
 public:
  std::vector<Ref<Node>> m_ContentTrans;
  int m_MaxKey = 10;
  float m_ItemSpace = 0;  ///< from one digit to the next

  void Btn_TriggerClick(int index) override;

 private:
  int taps_ = 0;
};

/// Windows that show their pictures in turn.
class LockSpriteBase : public LockCyclingBase {
 public:
  std::vector<SpritePtr> m_Sprites;

  void Btn_TriggerClick(int index) override;
  /// Every window back to the first picture.
  void LockReset();

 private:
  void SetUp() override;
  void ShowValues() const;
};

}  // namespace Brisel1
