/*
 * Plays a tapped operation as a tween sequence. Start builds the sequence paused; a tap exchanges
 * the items, sets the flag and lets it run. As steps end they raise events, and the end of the
 * whole sequence applies the scene changes of OperationBase.
 */
#include "game/operations/operation_animaion.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Brisel1 {

ENUM(AnimType, Move, PunchRotate, Rotate, Jump, Fade);
RECORD(AnimationInfo) {
  FIELDS(m_AnimType, m_Value, m_Delay, m_Time, m_Vibrato, m_Randomness, m_CallBack);
  // A Fade step uses m_Image and the other types use m_Trans, so a step can leave one out.
  OPTIONAL_FIELDS(m_Image, m_Trans);
}
COMPONENT(OperationAnimaion, OperationBase) {
  FIELDS(m_AnimInfos, m_CanRewind, m_CanvasGroupShow, m_CanvasGroupHide, m_EventTriggerCompleteTween);
  OPTIONAL_FIELDS(m_BeforeAinmationShow);
}

namespace {

Tween TweenOf(const AnimationInfo& step) {
  constexpr float kJumpHeight = 50;
  const auto [x, y, z] = step.m_Value;
  switch (step.m_AnimType) {
    case AnimType::Move: return tween::Move(step.m_Trans, {x, y}, step.m_Time);
    case AnimType::PunchRotate: return tween::PunchRotation(step.m_Trans, z, step.m_Time, step.m_Vibrato);
    case AnimType::Rotate: return tween::Rotate(step.m_Trans, z, step.m_Time);
    case AnimType::Jump: return tween::Jump(step.m_Trans, {x, y}, kJumpHeight, 1, step.m_Time);
    case AnimType::Fade: return tween::Fade(step.m_Image, z, step.m_Time);
  }
  return {};
}

void FadeGroup(CanvasGroup* group, float alpha) {
  // Ends an earlier fade of the group first, so that two tweens do not drive one alpha.
  tween::Complete(group);
  tween::Fade(group, alpha, 1s);
}

}  // namespace

void OperationAnimaion::GenerateSequence() {
  Sequence sequence(*this);
  for (const AnimationInfo& step : m_AnimInfos) {
    // m_Delay counts from the start of the sequence, so steps can overlap. The type is copied, as
    // the callback runs long after this loop.
    sequence.Insert(step.m_Delay,
                    TweenOf(step).OnComplete([this, type = step.m_AnimType] { StepEnded(type); }));
  }
  m_Tweener =
      sequence.KeepAlive().Pause().OnComplete([this] { CompleteTween(); }).OnRewind([this] { FlipTween(); });
}

void OperationAnimaion::StepEnded(AnimType type) {
  // Events follow the order of ending, not of the list. If step 0 lasts 2 s and step 1 ends after
  // 1.5 s, step 1's end raises event 0. The index is not set back, so an event is raised at most
  // once.
  if (index < m_AnimInfos.size()) m_AnimInfos[index++].m_CallBack.Invoke();
  LogInfo("Tweener " + EnumName(type) + " OnComplete");
}

void OperationAnimaion::OnPointerClick(const PointerEvent&) {
  // Its image takes taps until the completion, which must not hand out the items a second time.
  if (m_Tweener.IsPlaying() || !AcceptTap()) return;
  ExchangeItems();
  m_Tweener.PlayForward();
  MarkDone();
}

void OperationAnimaion::CompleteTween() {
  OperationBase::CompleteTween();
  for (const Ref<CanvasGroup>& group : m_CanvasGroupHide) FadeGroup(group, 0);
  for (const Ref<CanvasGroup>& group : m_CanvasGroupShow) {
    group->SetActive(true);
    FadeGroup(group, 1);
  }
  // Raised when the group fades have begun, not when they have ended.
  m_EventTriggerCompleteTween.Invoke();
}

}  // namespace Brisel1
