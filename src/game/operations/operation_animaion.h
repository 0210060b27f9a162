#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/operations/operation_base.h"

namespace Brisel1 {

enum class AnimType { Move, PunchRotate, Rotate, Jump, Fade };

/// One step of an animated operation.
struct AnimationInfo {
  AnimType m_AnimType = AnimType::Move;
  Ref<Image> m_Image;  ///< what fades
  Ref<Node> m_Trans;   ///< what moves or turns
  Vec3 m_Value;        ///< a place in x and y; an angle or an alpha in z
  Seconds m_Delay = 0s, m_Time = 1s;
  int m_Vibrato = 10, m_Randomness = 90;
  /// The n-th step to end raises the n-th step's event.
  EventTrigger m_CallBack;
};

/// Takes and gives its items on the tap, plays its steps, and changes the scene when they have ended.
class OperationAnimaion : public OperationBase, public ClickHandler {
 public:
  std::vector<AnimationInfo> m_AnimInfos;
  bool m_CanRewind = false;
  Ref<Image> m_BeforeAinmationShow;
  std::vector<Ref<CanvasGroup>> m_CanvasGroupShow, m_CanvasGroupHide;
  EventTrigger m_EventTriggerCompleteTween;
  Tween m_Tweener;

  virtual void GenerateSequence();
  void CompleteTween() override;

  void Start() override { GenerateSequence(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void StepEnded(AnimType type);

  std::size_t index = 0;
};

}  // namespace Brisel1
