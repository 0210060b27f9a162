/*
 * Moves a tween or a sequence along its time line and turns the place reached into a progress, a
 * loop number and callbacks. Advance works out the position for the frame, Seek settles loop and
 * completion there, and Show passes the progress to the closure or, in a sequence, seeks the
 * steps, so nesting is plain recursion. Callbacks may kill or pause the tween midway, hence the
 * repeated checks of its state.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace engine {

double TweenState::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Resume() {
  if (playing || (backwards ? position <= 0 : complete)) return;
  playing = true;
  announced = false;
  startFrame = Time::FrameCount();
}

void TweenState::Pause() {
  if (!playing) return;
  playing = false;
  Notify(on.pause);
}

void TweenState::Advance() {
  if (!playing || startFrame == Time::FrameCount()) return;
  double step = realTime ? Time::RealDelta() : Time::Delta();
  if (step == 0) return;
  // The part of the step beyond the delay is played at once: with a delay of 0.5, 0.49 waited and
  // a step of 0.02, the tween starts 0.01 in.
  if (!backwards && waited < delay) {
    waited += step;
    if (waited < delay) return;
    step = waited - delay;
  }
  if (!std::exchange(announced, true)) Notify(on.play);
  if (!IsActive() || !playing) return;

  const double to = std::max(position, 0.0) + (backwards ? -step : step);
  if (!backwards || to > Time::kTolerance) return Seek(to, !backwards);
  Seek(kBeforeStart, false);
  playing = false;
  Notify(on.rewind);
}

void TweenState::Seek(double to, bool notify) {
  const bool wasComplete = complete;
  const int loopBefore = loop;
  complete = to >= Length() - Time::kTolerance;
  position = complete ? Length() : to;

  float progress = complete ? 1 : 0;
  loop = complete ? loops - 1 : 0;
  if (!complete && to > 0 && duration > 0) {
    // With a duration of 2, `to` = 4.5 gives loop 2 and progress 0.25. The tolerance may enter a
    // loop slightly early, where the progress would be negative without the max.
    loop = static_cast<int>((to + Time::kTolerance) / duration);
    progress = static_cast<float>(std::max(to / duration - loop, 0.0));
  }
  // The steps must finish the old loop and then be undone, or they would count as done already in
  // the new one.
  if (loop > loopBefore && loopType == LoopType::Restart) {
    ShowSteps(duration, notify);
    ShowSteps(kBeforeStart, false);
  }
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  Show(progress, notify);

  const bool ended = complete && !wasComplete;
  if (ended) playing = false;
  if (notify && (ended || loop > loopBefore)) Notify(on.loop);
  if (notify && ended) Notify(on.complete);
  // Comes last, as Notify is silent once killed. Nested tweens stay, since their sequence may seek
  // them back.
  if (complete && !keepAlive && !nested) killed = true;
}

void TweenState::Show(float progress, bool notify) {
  if (!begin) return ShowSteps(position < 0 ? kBeforeStart : Eased(ease, progress) * duration, notify);
  if (!apply && position < 0) return;
  if (!apply) apply = begin();
  apply(Eased(ease, progress) + static_cast<float>(loopType == LoopType::Incremental ? loop : 0));
}

void TweenState::ShowSteps(double time, bool notify) {
  const auto localTime = [time](const Step& step) {
    const double local = time - step.at;
    return local < -Time::kTolerance ? kBeforeStart : std::clamp(local, 0.0, step.tween->Length());
  };
  // Steps are undone last to first and done first to last, so that shared values end up right.
  std::for_each(steps.rbegin(), steps.rend(), [&](const Step& step) {
    if (step.tween->IsActive() && localTime(step) < step.tween->position)
      step.tween->Seek(localTime(step), false);
  });
  for (const Step& step : steps) {
    if (!IsActive()) return;
    if (step.tween->IsActive() && localTime(step) > step.tween->position)
      step.tween->Seek(localTime(step), notify);
  }
}

// By value: the callback may replace itself.
void TweenState::Notify(Action callback) const {
  if (callback && IsActive()) Guarded(callback);
}

void TweenState::Release() {
  killed = true;
  on = {};
  begin = nullptr;
  apply = nullptr;
  // The steps are taken out first, so a release that comes round again finds none.
  for (const Step& step : std::exchange(steps, {})) step.tween->Release();
}

}  // namespace engine
