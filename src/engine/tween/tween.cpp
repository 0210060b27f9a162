/*
 * Creates tweens and sequences and advances them. A `Tween` is a handle to a shared state, which
 * its constructor also puts in the run's list; `UpdateAll` advances the active entries and then
 * drops those that are killed or nested. A sequence is a tween whose steps are the states of other
 * tweens, sorted by start; inserting one marks it nested and leaves it to the sequence. The
 * setters and playback controls go through `With`, which ignores a handle that is no longer
 * active.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tween_state.h"

namespace engine {

ENUM(LoopType, Restart, Yoyo, Incremental);

namespace {

/// Every tween that is not a step of a sequence.
struct Running {
  std::vector<std::shared_ptr<TweenState>> tweens;

  ~Running() {
    for (const auto& tween : tweens) tween->Release();
  }
};

void CompleteNow(TweenState& tween) {
  // An endless tween has no end to seek to, so completing it does nothing.
  if (tween.loops == kForever) return;
  tween.Seek(tween.Length(), false);
  tween.playing = false;
}

void BackToStart(TweenState& tween) {
  tween.Seek(TweenState::kBeforeStart, false);
  tween.waited = 0;
  tween.backwards = false;
  tween.playing = false;
}

void RestartNow(TweenState& tween) {
  BackToStart(tween);
  tween.Resume();
}

// `call` may be a function or a member of `TweenState`, hence `std::invoke`.
template <class Call>
void ForTarget(const Object* target, Call call) {
  const auto& tweens = RunLocal<Running>().tweens;
  // The count is taken beforehand, so tweens that a call starts are left alone. Indexing stays
  // valid if they make the list reallocate.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.nested && tween.IsActive() && tween.target == target) std::invoke(call, tween);
  }
}

}  // namespace

Tween::Tween(const Object& target, Seconds duration, Begin begin) : state_(std::make_shared<TweenState>()) {
  state_->target = target;
  state_->duration = std::max(duration.count(), 0.0f);
  state_->begin = std::move(begin);
  state_->startFrame = Time::FrameCount();
  RunLocal<Running>().tweens.push_back(state_);
}

template <class Change>
Tween& Tween::With(Change change) {
  // The copied pointer keeps the state alive until the change returns, even if an action run by it
  // overwrites this handle.
  if (IsActive()) std::invoke(change, *std::shared_ptr(state_));
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return With([&](TweenState& tween) { tween.ease = ease; });
}
Tween& Tween::SetDelay(Seconds delay) {
  return With([&](TweenState& tween) { tween.delay = delay.count(); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  return With([&](TweenState& tween) {
    // -1 loops forever, 0 becomes 1, and 3 stays 3.
    tween.loops = loops < 0 ? kForever : std::max(loops, 1);
    tween.loopType = type;
  });
}

Tween& Tween::KeepAlive() {
  return With([](TweenState& tween) { tween.keepAlive = true; });
}
Tween& Tween::InRealTime() {
  return With([](TweenState& tween) { tween.realTime = true; });
}
Tween& Tween::OwnedBy(const Object& owner) {
  return With([&](TweenState& tween) { tween.owner.emplace(owner); });
}

Tween& Tween::OnComplete(Action action) {
  return With([&](TweenState& tween) { tween.on.complete = action; });
}
Tween& Tween::OnLoop(Action action) {
  return With([&](TweenState& tween) { tween.on.loop = action; });
}
Tween& Tween::OnPlay(Action action) {
  return With([&](TweenState& tween) { tween.on.play = action; });
}
Tween& Tween::OnPause(Action action) {
  return With([&](TweenState& tween) { tween.on.pause = action; });
}
Tween& Tween::OnRewind(Action action) {
  return With([&](TweenState& tween) { tween.on.rewind = action; });
}

Tween& Tween::Play() { return With(&TweenState::Resume); }

Tween& Tween::PlayForward() {
  return With([](TweenState& tween) { tween.backwards = false; }).Play();
}
Tween& Tween::PlayBackwards() {
  return With([](TweenState& tween) { tween.backwards = true; }).Play();
}
Tween& Tween::Pause() { return With(&TweenState::Pause); }
Tween& Tween::Restart() { return With(RestartNow); }

Tween& Tween::Rewind() {
  return With([](TweenState& tween) {
    // Has to be read before `BackToStart` moves the position. A tween that had not begun is reset
    // without a notice.
    const bool hadBegun = tween.position >= 0;
    BackToStart(tween);
    if (hadBegun) tween.Notify(tween.on.rewind);
  });
}

Tween& Tween::Complete() { return With(CompleteNow); }
void Tween::Kill() {
  // Only a mark. The list is not touched until the end of `UpdateAll`, so an action may kill
  // tweens while the list is being walked.
  With([](TweenState& tween) { tween.killed = true; });
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && state_->playing; }
bool Tween::IsComplete() const { return state_ && state_->complete; }

Sequence::Sequence(const Object& owner) : Tween(owner, 0s, nullptr) { SetEase(Ease::Linear); }

Sequence& Sequence::Insert(Seconds at, const Tween& tween) {
  if (!IsActive() || !tween.IsActive()) return *this;
  TweenState& step = *tween.state_;
  step.nested = true;
  // An endless step would leave the sequence without a length, so it plays once.
  if (step.loops == kForever) step.loops = 1;

  // The step's delay is read here and becomes part of its place: inserted at 2 s with a delay of
  // 0.5 s, it starts at 2.5 s. A delay set afterwards does not move it.
  const double start = at.count() + step.delay;
  auto& steps = state_->steps;
  // The upper bound puts a step after those with the same start, so they keep the order in which
  // they were inserted.
  steps.insert(std::ranges::upper_bound(steps, start, {}, &TweenState::Step::at), {start, tween.state_});
  // Grows only if the step ends later than the rest: with a duration of 3, a step of length 1 at 1
  // changes nothing, and one of length 4 makes it 5.
  state_->duration = std::max(state_->duration, start + step.Length());
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  // Noted before the insertion lengthens the sequence, for `Join` to use. Append 1 s, append 2 s,
  // then join 5 s: the second and third both start at 1, and the duration becomes 6.
  state_->lastAppendedAt = state_->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(Seconds(state_->lastAppendedAt), tween); }

Sequence& Sequence::AppendInterval(Seconds interval) {
  // A `Join` after this starts together with the interval, an `Append` after its end.
  state_->lastAppendedAt = state_->duration;
  state_->duration += interval.count();
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  // The callback is an empty sequence of no length, whose completion runs the action.
  return IsActive() ? Append(Sequence(*state_->target).OnComplete(std::move(action))) : *this;
}

namespace tween {

void Complete(const Object* target) { ForTarget(target, CompleteNow); }
void Kill(const Object* target) {
  ForTarget(target, [](TweenState& tween) { tween.killed = true; });
}
void Pause(const Object* target) { ForTarget(target, &TweenState::Pause); }
void Play(const Object* target) { ForTarget(target, &TweenState::Resume); }
void Restart(const Object* target) { ForTarget(target, RestartNow); }

void UpdateAll() {
  auto& tweens = RunLocal<Running>().tweens;
  // The size is read again on each turn, so tweens started by an action during this pass are
  // visited as well.
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    TweenState& tween = *tweens[i];
    if (tween.nested || !tween.IsActive()) continue;
    // An exception ends the tween that threw it, and the others still advance.
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      LogError(error.what());
      tween.killed = true;
    }
  }
  std::erase_if(tweens, [](const auto& tween) {
    // Releasing comes before the test of `killed`. An active nested tween is dropped unreleased,
    // since its sequence still holds it.
    if (!tween->IsActive()) tween->Release();
    return tween->killed || tween->nested;
  });
}

}  // namespace tween
}  // namespace engine
