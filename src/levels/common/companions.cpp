// Small components that any mission's template may carry.

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/reflect/declare.h"
#include "game/operations/operation_base.h"
#include "game/sound/sound_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

/// Receives the events of a vehicle's animation.
class M1CarMoveAnim : public AnimBase {
 public:
  void PlayCarStart() { Play(effect_CarStart); }
  void BoxHasDown() { UIRoot::Instance().m_LoadingBg->hitTarget = false; }
  void AnimEnd() { m_AnimEndCall.Invoke(); }
};

COMPONENT(M1CarMoveAnim, AnimBase) { HANDLERS(PlayCarStart, BoxHasDown, AnimEnd); }

/// An operation that takes several taps. It sets no flag and leaves the selection alone.
class M1OperationClick : public OperationBase, public ClickHandler {
 public:
  int m_MaxClickNum = 1;
  Ref<Image> m_ScoreImage;
  std::vector<SpritePtr> m_ClickSprites;  ///< one for each tap

  void OnPointerClick(const PointerEvent&) override {
    if (m_NowClickCount >= m_MaxClickNum || !AcceptTap()) return;
    m_ScoreImage->sprite = m_ClickSprites.at(m_NowClickCount++);
    if (m_NowClickCount < m_MaxClickNum) return;
    ExchangeItems();
    CompleteTween();
  }

 private:
  int m_NowClickCount = 0;
};

COMPONENT(M1OperationClick, OperationBase) { FIELDS(m_MaxClickNum, m_ScoreImage, m_ClickSprites); }

/// An image takes taps only while something overlaps this node's collider.
class ColiderControl : public Component {
 public:
  Ref<Image> ControlImage;

  void OnTriggerEnter(Collider&) override { SetTappable(true); }
  void OnTriggerExit(Collider&) override { SetTappable(false); }

 private:
  void SetTappable(bool tappable) {
    ControlImage->hitTarget = tappable;
    LogInfo(tappable ? "true" : "false");
  }
};

COMPONENT(ColiderControl, Component) { FIELDS(ControlImage); }

}  // namespace Brisel1
