#include "game/locks/cycling_locks.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Brisel1 {

COMPONENT(LockCyclingBase, LockBase) { FIELDS(m_Key); }
COMPONENT(LockMoveBase, LockCyclingBase) { FIELDS(m_MoveTrans, m_MaxKey, m_Distance); }
COMPONENT(LockRotateBase, LockCyclingBase) { FIELDS(m_MaxKey, m_Sign, m_MyKey); }
COMPONENT(LockSliderText, LockCyclingBase) { FIELDS(m_ContentTrans, m_MaxKey, m_ItemSpace); }
COMPONENT(LockSpriteBase, LockCyclingBase) {
  FIELDS(m_Sprites, m_MyKey);
  HANDLERS(LockReset);
}

namespace {

constexpr Seconds kStepTime = 0.1s;

}  // namespace

int LockCyclingBase::Step(int index, int count) {
  int& value = ++m_MyKey.at(index);
  if (count > 0) value %= count;
  return value;
}

void LockMoveBase::SetUp() {
  LockCyclingBase::SetUp();
  for (const Ref<Node>& part : m_MoveTrans) m_RegionPos.push_back(part->position);
}

void LockMoveBase::Btn_TriggerClick(int index) {
  const auto value = static_cast<float>(Step(index, m_MaxKey));
  tween::Move(m_MoveTrans.at(index), m_RegionPos.at(index) + m_Distance * value, kStepTime);
  if (Matches()) LockOpen();
}

void LockRotateBase::SetUp() {
  LockCyclingBase::SetUp();
  m_Power = static_cast<float>(m_MaxKey == 0 ? 0 : 360 / m_MaxKey * m_Sign);
  for (std::size_t i = 0; i < m_Triggers.size(); ++i) {
    m_Trans.emplace_back(m_Triggers[i]->node())->rotation += m_Power * static_cast<float>(m_MyKey.at(i));
  }
}

void LockRotateBase::Btn_TriggerClick(int index) {
  Step(index, m_MaxKey);
  // A turn that began in the middle of the last one would leave the dial between two marks for good.
  tween::Complete(m_Trans.at(index));
  tween::Rotate(m_Trans[index], m_Power, kStepTime, tween::Turn::By);
  if (Matches()) LockOpen();
}

void LockSliderText::Btn_TriggerClick(int index) {
  const auto value = static_cast<float>(Step(index, m_MaxKey));
  // Every roll takes as long, so the last tap's roll ends last: only then does the code show at rest, and
  // a tap during a roll may have changed it from the right one.
  tween::MoveY(m_ContentTrans.at(index), m_ItemSpace * value, kStepTime)
      .OwnedBy(*this)
      .OnComplete([this, tap = ++taps_] {
        if (tap == taps_ && Matches()) LockOpen();
      });
}

void LockSpriteBase::SetUp() {
  LockCyclingBase::SetUp();
  ShowValues();
}

void LockSpriteBase::Btn_TriggerClick(int index) {
  Step(index, static_cast<int>(m_Sprites.size()));
  ShowValues();
  if (Matches()) LockOpen();
}

void LockSpriteBase::LockReset() {
  m_MyKey.assign(m_Key.size(), 0);
  ShowValues();
}

void LockSpriteBase::ShowValues() const {
  for (std::size_t i = 0; i < m_Triggers.size(); ++i) m_Triggers[i]->sprite = m_Sprites.at(m_MyKey.at(i));
}

}  // namespace Brisel1
