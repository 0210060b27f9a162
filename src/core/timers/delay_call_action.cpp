/*
 * Supplies one persistent component as the owner of delayed actions, made at the first call of
 * Instance.
 */
#include "core/timers/delay_call_action.h"

#include "core/singleton/persistent_component.h"
#include "engine/base/run_local.h"

namespace Zelvik {

DelayCallAction& DelayCallAction::Instance() {
  struct State {
    bool made = false;
    Ref<DelayCallAction> runner;
  };
  State& state = RunLocal<State>();
  if (!state.made) state = {true, CreatePersistent<DelayCallAction>("--[DelayCallAction]--")};
  return *state.runner;
}

Routine DelayCallAction::Delay(float time, Action action) {
  return After(*this, Seconds(time), std::move(action));
}

// `action` is taken by value, so it lives in the coroutine's frame across the wait.
Routine DelayCallAction::Delay(int /*frame*/, Action action) {
  co_await NextFrame{};
  action();
}

Routine ExCoroutine::WaitStop(Routine routine, Action stopAction) {
  // The int 0 picks the frame overload, not the one in seconds.
  return DelayCallAction::Instance().Delay(0, [routine, stopAction]() mutable {
    routine.Stop();
    if (stopAction) stopAction();
  });
}

}  // namespace Zelvik
