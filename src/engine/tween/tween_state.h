#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` handle points at. Times are seconds.
struct TweenState {
  /// A position before the start, where even a tween of no length has not happened yet.
  static constexpr double kBeforeStart = -1;

  struct Callbacks {
    Action complete, loop, play, pause, rewind;
  };
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> target;
  std::optional<Ref<const Object>> owner;
  double duration = 0;  ///< of one loop
  Tween::Begin begin;   ///< empty in a sequence

  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool keepAlive = false, realTime = false;
  Callbacks on;

  std::vector<Step> steps;  ///< of a sequence, by their start
  double lastAppendedAt = 0;

  Tween::Apply apply;
  double position = kBeforeStart;  ///< over all loops
  double waited = 0;               ///< of the delay
  int loop = 0;
  std::int64_t startFrame = 0;
  bool playing = true, announced = false, backwards = false, complete = false, killed = false, nested = false;

  bool IsActive() const { return !killed && target.IsAlive() && (!owner || owner->IsAlive()); }
  double Length() const;

  void Resume();
  void Pause();
  void Advance();
  /// Shows that position. `notify`: with the callbacks of the loops and ends that it passes.
  void Seek(double to, bool notify);
  void Notify(Action callback) const;
  /// Lets go of its closures, which may hold its own handle.
  void Release();

 private:
  void Show(float progress, bool notify);
  void ShowSteps(double time, bool notify);
};

}  // namespace engine
