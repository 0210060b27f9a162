#pragma once

#include "core/timers/named_routines.h"
#include "engine/time/routine.h"
#include "game/boot/boot_component.h"

namespace Brisel1 {

/// Delays and named routines that last for the whole run, in game time. What touches a mission or a window
/// belongs in a routine of that object instead, which ends with it.
class CoroutineManager : public BootComponent<CoroutineManager>, public Zelvik::NamedRoutines {
 public:
  /// In the next frame.
  Routine Delay(Action action) { return Delay(0s, std::move(action)); }
  /// Never within this frame.
  Routine Delay(Seconds time, Action action) { return After(*this, time, std::move(action)); }
  void DelayStart(Action action) { Delay(std::move(action)); }
  void DelayStart(Seconds time, Action action) { Delay(time, std::move(action)); }
};

}  // namespace Brisel1
