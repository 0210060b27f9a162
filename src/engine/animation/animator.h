#pragma once

#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/event.h"

namespace engine {

struct AnimationEvent {
  float at = 0;  ///< seconds into the clip
  Event call;
};

/// A time line: each track plays once and holds its first and last key.
struct AnimationClip {
  std::string name;
  float length = 1;  ///< seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
};

/// Plays the keyframes that a template gives it, in game time.
class Animator : public Component {
 public:
  /// Wobbles and flip-books: each track repeats for ever, at its own pace.
  std::vector<Track> idle;
  std::vector<AnimationClip> clips;
  /// Whenever it is enabled, it starts over with `idle` and the first clip.
  bool playOnEnable = true;
  float speed = 1;
  /// It goes on while the game is paused.
  bool realTime = false;

  /// Starts `idle` and the clip of that name (without one, the first) from the beginning.
  void Play(const std::string& name = {});
  /// Jumps to the end of the clip that plays, without raising the events on the way.
  void SkipToEnd();
  /// Everything stays where it is.
  void Stop();
  /// False once stopped, and after the end of a clip when there is nothing idle.
  bool IsPlaying() const { return playing_ && (clip_ || !idle.empty()); }

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  /// Raises the events that are due, and loops or ends the clip.
  void RunClip();
  void Show() const;

  bool playing_ = false;
  const AnimationClip* clip_ = nullptr;
  double idleTime_ = 0;
  float clipTime_ = 0;
  std::size_t nextEvent_ = 0;
  int commands_ = 0;  ///< tells that an event's handler has played or stopped something
};

}  // namespace engine
