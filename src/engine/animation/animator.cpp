/*
 * Advances two clocks each frame, one for the idle tracks and one for the current clip, and poses
 * the nodes from them. `Update` shows the pose first and then lets `RunClip` raise events, so
 * handlers see the new pose. `clip_` points into `clips`, which must not be resized while a clip
 * plays.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/declare.h"

namespace engine {

RECORD(AnimationEvent) { FIELDS(at, call); }
RECORD(AnimationClip) { FIELDS(name, length, loop, tracks, events); }
COMPONENT(Animator, Component) {
  FIELDS(idle, clips, playOnEnable, speed, realTime);
  HANDLERS(Play, Stop);
}

void Animator::OnCreate() {
  for (Track& track : idle) track.Bind(node());
  for (AnimationClip& clip : clips) {
    for (Track& track : clip.tracks) track.Bind(node());
    // `nextEvent_` walks the events in order of time; those at the same moment keep the order they
    // were given in.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::at);
  }
}

void Animator::OnEnable() {
  if (playOnEnable) Play();
}

void Animator::Play(const std::string& name) {
  const auto clip = name.empty() ? clips.begin() : std::ranges::find(clips, name, &AnimationClip::name);
  if (clip == clips.end() && !name.empty()) {
    return LogError(fmt::format("{} has no animation \"{}\"", node().Path(), name));
  }
  clip_ = clip == clips.end() ? nullptr : &*clip;
  playing_ = true;
  idleTime_ = clipTime_ = 0;
  nextEvent_ = 0;
  ++commands_;
  if (IsLive()) Show();
}

void Animator::SkipToEnd() {
  if (!clip_) return;
  clipTime_ = clip_->length;
  nextEvent_ = clip_->events.size();
  ++commands_;
  if (IsLive()) Show();
}

void Animator::Stop() {
  playing_ = false;
  ++commands_;
}

void Animator::Update() {
  if (!playing_) return;
  const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(0.0f, speed);
  idleTime_ += seconds;
  clipTime_ += seconds;
  Show();
  if (clip_) RunClip();
}

void Animator::RunClip() {
  const int commands = commands_;
  const auto reached = [&](float moment) { return clipTime_ + Time::kTolerance >= moment; };
  while (true) {
    while (nextEvent_ < clip_->events.size() && reached(clip_->events[nextEvent_].at)) {
      // The index moves on before the call, so a handler that calls `Play` keeps its reset to 0.
      // The changed `commands_` then ends this run, whose clip may no longer be the current one.
      clip_->events[nextEvent_++].call.Invoke();
      if (commands != commands_ || !IsLive()) return;
    }
    if (!reached(clip_->length)) return;
    if (!clip_->loop || clip_->length <= 0) break;
    // The surplus carries over: at 2.25 s, a clip of 1 s raises its events for each lap passed and
    // goes on at 0.25. A length of 0 would never get out of this loop, hence the test above.
    clipTime_ -= clip_->length;
    nextEvent_ = 0;
    Show();
  }
  clip_ = nullptr;
}

void Animator::Show() const {
  // Idle goes first, so the clip wins where both move the same value.
  for (const Track& track : idle) track.ShowIdle(idleTime_);
  if (!clip_) return;
  for (const Track& track : clip_->tracks) track.ShowInClip(clipTime_, clip_->length);
}

}  // namespace engine
