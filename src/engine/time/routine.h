#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/base/action.h"
#include "engine/base/object.h"
#include "engine/time/time.h"

namespace engine {

class Routine;
class Tween;

// What a routine can wait for, besides a duration of game time, a tween and another routine.
struct NextFrame {};
struct RealTime {
  Seconds duration;
};
/// Tested at once and then in every frame.
struct Until {
  std::function<bool()> condition;
};

struct RoutineState;
std::shared_ptr<RoutineState> StartRoutine(const Object& owner, std::coroutine_handle<> frame);

/// A sequence that reads top to bottom.
///
/// Calling a function that returns `Routine` starts it, and runs it up to its first wait. It belongs to the
/// object it is a member of (or, as a free function, to its first argument) and ends with that object. An
/// exception is logged and ends it. If a tween or routine that it waits for is stopped, it never goes on.
/// Take parameters by value: references do not outlast the first wait.
class Routine {
 public:
  class promise_type;

  Routine() = default;
  bool IsRunning() const;
  /// Also stops the routine that it is waiting for.
  void Stop();

 private:
  explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<RoutineState> state_;
};

class Routine::promise_type {
 public:
  struct Wait : std::suspend_always {
    bool ready;
    bool await_ready() const noexcept { return ready; }
  };

  // The owner's type is deduced because g++ 12 does not convert `*this` to its base here.
  template <class Owner, class... Rest>
  explicit promise_type(const Owner& owner, const Rest&...)
      : state_(StartRoutine(owner, std::coroutine_handle<promise_type>::from_promise(*this))) {}

  Routine get_return_object() { return Routine(state_); }
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void();
  void unhandled_exception();

  /// A duration never ends within the frame in which it began, even if it is zero.
  Wait await_transform(Seconds duration);
  Wait await_transform(NextFrame);
  Wait await_transform(RealTime wait);
  Wait await_transform(const Until& wait);
  Wait await_transform(const Tween& tween);
  Wait await_transform(const Routine& other);

 private:
  std::shared_ptr<RoutineState> state_;
};

/// Runs `action` after that much game time, unless `owner` is gone by then.
Routine After(const Object& owner, Seconds delay, Action action);

/// The frame loop's call: resumes every routine whose wait is over.
void UpdateRoutines();
/// Ends every routine, at the end of a run.
void StopAllRoutines();

}  // namespace engine
