#pragma once

#include "core/timers/named_routines.h"
#include "engine/scene/component.h"

namespace Zelvik {

/// The runner of the older kit. It lives for the whole run, so it is also the owner for routines that have
/// no other: pass `Instance()` as their first argument. Main thread only.
///
/// Inside `Z_SDK` the plain name means that namespace's own runner; write `Zelvik::DelayCallAction` there.
class DelayCallAction : public Component, public NamedRoutines {
 public:
  static DelayCallAction& Instance();

  /// After that many seconds of game time.
  Routine Delay(float time, Action action);
  /// In the next frame, whatever the count.
  Routine Delay(int frame, Action action);

  void DelayStart(float time, Action action) { Delay(time, std::move(action)); }
  void DelayStart(int frame, Action action) { Delay(frame, std::move(action)); }
  void DelayAction(float time, Action action) { Delay(time, std::move(action)); }
};

namespace ExCoroutine {

/// Stops `routine` in the next frame and then runs `stopAction`, if any.
Routine WaitStop(Routine routine, Action stopAction = {});

}  // namespace ExCoroutine

/// To be awaited: ends in the next frame, when `routine` has been stopped.
inline Routine WaitStopCoroutine(Routine routine) { return ExCoroutine::WaitStop(std::move(routine)); }

}  // namespace Zelvik
