#pragma once

#include <functional>
#include <memory>

#include "engine/base/action.h"
#include "engine/base/object.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

struct TweenState;

/// A handle of an animation. It plays from the next frame on, in game time, and ends with its target.
/// Start values are read when it first runs. An empty or killed handle ignores every call.
class Tween {
 public:
  /// Shows a progress: 0 at the start, 1 at the end, beyond that in incremental loops and overshooting eases.
  using Apply = std::function<void(float)>;
  /// Reads the start values and gives the function that animates from them.
  using Begin = std::function<Apply()>;

  Tween() = default;
  Tween(const Object& target, Seconds duration, Begin begin);

  // Settings, to be made before it runs.
  Tween& SetEase(Ease ease);  ///< out-quadratic unless set
  Tween& SetDelay(Seconds delay);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& KeepAlive();  ///< stays usable after its end, to be restarted or rewound
  Tween& InRealTime();
  Tween& OwnedBy(const Object& owner);  ///< also ends with `owner`: for callbacks that outlive their target

  // Each replaces the callback set before.
  Tween& OnComplete(Action action);
  Tween& OnLoop(Action action);  ///< at the end of every loop
  Tween& OnPlay(Action action);
  Tween& OnPause(Action action);
  Tween& OnRewind(Action action);  ///< back at the start, by `Rewind` or by playing backwards

  Tween& Play();  ///< goes on in the direction it had
  Tween& PlayForward();
  Tween& PlayBackwards();
  Tween& Pause();
  Tween& Restart();
  Tween& Rewind();  ///< to the start, paused
  /// Jumps to the end without the completion callback. An endless tween has no end and goes on.
  Tween& Complete();
  void Kill();

  bool IsActive() const;  ///< not killed
  bool IsPlaying() const;
  bool IsComplete() const;

 protected:
  std::shared_ptr<TweenState> state_;
  friend class Sequence;

 private:
  template <class Change>
  Tween& With(Change change);
};

/// Tweens on one time line, played and controlled as one.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& owner);

  Sequence& Insert(Seconds at, const Tween& tween);
  Sequence& Append(const Tween& tween);
  /// Starts together with the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(Seconds interval);
  Sequence& AppendCallback(Action action);
};

namespace tween {

// Control of every tween of a target. Moves, turns and scalings have the node as their target; fades,
// colours, fills and typing have the component.
void Complete(const Object* target);
void Kill(const Object* target);
void Pause(const Object* target);
void Play(const Object* target);
void Restart(const Object* target);

/// The frame loop's call. Tweens advance in the order they were made, so the newest decides a shared value.
void UpdateAll();

}  // namespace tween
}  // namespace engine
