/*
 * Drives coroutines from the frame loop. A coroutine's promise registers a shared `RoutineState`
 * with the scheduler, each `co_await` stores a probe in it, and each update asks the probes and
 * resumes the frames whose wait has finished. Stopping only marks the state; the sweep destroys
 * the frame later. Handles therefore look at the state and never at the frame, which may be gone.
 */
#include "engine/time/routine.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/tween/tween.h"

namespace engine {

struct RoutineState {
  enum class Status { Running, Finished, Stopped };
  /// How the thing stands that a routine waits for.
  using Probe = std::function<Status()>;

  Ref<const Object> owner;
  std::coroutine_handle<> frame;
  Status status = Status::Running;
  Probe awaited;
  std::shared_ptr<RoutineState> awaitedRoutine;

  // An owner's death is noticed on asking, without anyone writing `status`. A routine that
  // finished before stays finished.
  Status Now() const { return status == Status::Running && !owner.IsAlive() ? Status::Stopped : status; }
  bool IsRunning() const { return Now() == Status::Running; }

  void Stop() {
    if (status == Status::Running) status = Status::Stopped;
    // The link is cleared before it is followed, so routines that wait for each other in a ring do
    // not recurse forever: A stops B, B stops A, and A has no link left.
    if (const auto other = std::exchange(awaitedRoutine, nullptr)) other->Stop();
  }

  Routine::promise_type::Wait Await(Probe probe) {
    // If the wait is already over, the coroutine goes on without suspending. A routine that was
    // stopped while executing is made to suspend here, and since `Poll` passes over it, it is
    // never resumed.
    const bool over = IsRunning() && probe() == Status::Finished;
    if (!over) awaited = std::move(probe);
    return {{}, over};
  }
};

namespace {

using Status = RoutineState::Status;

Status FinishedIf(bool condition) { return condition ? Status::Finished : Status::Running; }

RoutineState::Probe Elapsed(double (*clock)(), Seconds duration) {
  // A wait of 1 s begun at 5 s ends once the clock reaches 5.9999. For a wait of zero that moment
  // has already passed, and the frame count alone holds it until the next frame.
  return [clock, end = clock() + duration.count() - Time::kTolerance, frame = Time::FrameCount()] {
    return FinishedIf(Time::FrameCount() > frame && clock() >= end);
  };
}

class Scheduler {
 public:
  ~Scheduler() { StopAll(); }

  void Add(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }

  void Update() {
    // Goes by index and rereads the size, because a resumed routine may start others and so
    // reallocate the list. Those are polled in this same pass.
    for (std::size_t i = 0; i < routines_.size(); ++i) Poll(*routines_[i]);
    Sweep();
  }

  void StopAll() {
    // Repeats because destroying a frame can start a new routine, which has to be ended too.
    while (!routines_.empty()) {
      for (const auto& routine : routines_) routine->Stop();
      Sweep();
    }
  }

 private:
  void Poll(RoutineState& routine) {
    if (!routine.IsRunning() || !routine.awaited) return;
    // Stays so if the probe throws, which ends the routine.
    Status awaited = Status::Stopped;
    Guarded([&] { awaited = routine.awaited(); });
    if (awaited == Status::Running) return;
    if (awaited == Status::Stopped) return routine.Stop();

    // Both are cleared before resuming, because the coroutine's next `co_await` sets them anew;
    // clearing them afterwards would lose that wait.
    routine.awaited = nullptr;
    routine.awaitedRoutine = nullptr;
    routine.frame.resume();
    if (routine.status != Status::Finished) return;
    // Its callers go on in the same frame.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
      // Without this, a caller that stands earlier in the list would wait for the next update.
      // Through the recursion a whole chain of callers can unwind at once.
      if (routines_[i]->awaitedRoutine.get() == &routine) Poll(*routines_[i]);
    }
  }

  /// Frames are destroyed only here, when none is executing. Their locals' destructors may start routines.
  void Sweep() {
    std::erase_if(routines_, [this](const auto& routine) {
      if (routine->IsRunning()) return false;
      // Moved to a second list first, so that a routine started by a destructor is not added to a
      // list that is being erased from.
      ended_.push_back(routine);
      return true;
    });
    for (const auto& routine : ended_) {
      // Probes and links hold other states by shared pointer. Letting go of them here also frees
      // routines that waited for each other.
      routine->awaited = nullptr;
      routine->awaitedRoutine = nullptr;
      routine->frame.destroy();
    }
    ended_.clear();
  }

  std::vector<std::shared_ptr<RoutineState>> routines_, ended_;
};

}  // namespace

std::shared_ptr<RoutineState> StartRoutine(const Object& owner, std::coroutine_handle<> frame) {
  auto state = std::make_shared<RoutineState>(RoutineState{owner, frame});
  RunLocal<Scheduler>().Add(state);
  return state;
}

bool Routine::IsRunning() const { return state_ && state_->IsRunning(); }

void Routine::Stop() {
  if (state_) state_->Stop();
}

using Promise = Routine::promise_type;

// If the routine was stopped, or its owner died, during the last stretch, reaching the end does
// not count as finishing, and whoever waits for it does not go on.
void Promise::return_void() { state_->status = state_->IsRunning() ? Status::Finished : Status::Stopped; }

void Promise::unhandled_exception() {
  state_->Stop();
  // Rethrows the exception being handled, so that `Guarded` can catch and log it.
  Guarded([] { throw; });
}

Promise::Wait Promise::await_transform(Seconds duration) {
  return state_->Await(Elapsed(Time::Now, duration));
}

Promise::Wait Promise::await_transform(NextFrame) { return await_transform(Seconds(0)); }

Promise::Wait Promise::await_transform(RealTime wait) {
  return state_->Await(Elapsed(Time::RealNow, wait.duration));
}

Promise::Wait Promise::await_transform(const Until& wait) {
  return state_->Await([condition = wait.condition] { return FinishedIf(condition()); });
}

Promise::Wait Promise::await_transform(const Tween& tween) {
  return state_->Await([tween] {
    // A tween that is neither complete nor active can no longer complete, so the waiting routine
    // is stopped with it.
    return tween.IsComplete() || tween.IsActive() ? FinishedIf(tween.IsComplete()) : Status::Stopped;
  });
}

Promise::Wait Promise::await_transform(const Routine& other) {
  // The link lets `Stop` reach the other routine and lets `Poll` find this caller when the other
  // finishes. An empty handle counts as finished below.
  if (other.IsRunning()) state_->awaitedRoutine = other.state_;
  return state_->Await([other = other.state_] { return other ? other->Now() : Status::Finished; });
}

// The body does not use the owner, but the promise's constructor takes it from the first argument
// and ties the routine to it.
Routine After(const Object& /*owner*/, Seconds delay, Action action) {
  co_await delay;
  if (action) action();
}

void UpdateRoutines() { RunLocal<Scheduler>().Update(); }
void StopAllRoutines() { RunLocal<Scheduler>().StopAll(); }

}  // namespace engine
