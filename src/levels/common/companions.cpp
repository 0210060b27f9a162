/*
 * Small components for level scenes: a car animation, an operation finished by repeated taps, and
 * a switch for whether an image takes taps.
 */
#include "levels/common/companions.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/sound/sound_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(M1CarMoveAnim, AnimBase) { HANDLERS(PlayCarStart, BoxHasDown, AnimEnd); }
COMPONENT(M1OperationClick, OperationBase) { FIELDS(m_MaxClickNum, m_ScoreImage, m_ClickSprites); }
COMPONENT(ColiderControl, Component) { FIELDS(ControlImage); }

void M1CarMoveAnim::PlayCarStart() { Play(effect_CarStart); }
void M1CarMoveAnim::BoxHasDown() { UIRoot::Instance().m_LoadingBg->hitTarget = false; }

void M1OperationClick::OnPointerClick(const PointerEvent& /*event*/) {
  if (m_NowClickCount >= m_MaxClickNum || !AcceptTap()) return;
  // `m_ClickSprites` needs at least `m_MaxClickNum` entries. With 3, the taps show sprites 0, 1
  // and 2, and the third goes on to finish the operation.
  m_ScoreImage->sprite = m_ClickSprites.at(m_NowClickCount++);
  if (m_NowClickCount < m_MaxClickNum) return;
  ExchangeItems();
  CompleteTween();
}

void ColiderControl::SetTappable(bool tappable) {
  ControlImage->hitTarget = tappable;
  LogInfo(tappable ? "true" : "false");
}

}  // namespace Brisel1
