#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "game/operations/operation_base.h"

// Small components that any mission's template may carry.
namespace Brisel1 {

/// Receives the events of a vehicle's animation.
class M1CarMoveAnim : public AnimBase {
 public:
  void PlayCarStart();
  /// Frees the input.
  void BoxHasDown();
  void AnimEnd() { m_AnimEndCall.Invoke(); }
};

/// An operation that takes several taps. It sets no flag and leaves the selection alone.
class M1OperationClick : public OperationBase, public ClickHandler {
 public:
  int m_MaxClickNum = 1;
  Ref<Image> m_ScoreImage;
  std::vector<SpritePtr> m_ClickSprites;  ///< one for each tap

  void OnPointerClick(const PointerEvent& event) override;

 private:
  int m_NowClickCount = 0;
};

/// An image takes taps only while something overlaps this node's collider.
class ColiderControl : public Component {
 public:
  Ref<Image> ControlImage;

  void OnTriggerEnter(Collider& /*other*/) override { SetTappable(true); }
  void OnTriggerExit(Collider& /*other*/) override { SetTappable(false); }

 private:
  void SetTappable(bool tappable);
};

}  // namespace Brisel1
