#pragma once

#include <map>
#include <string>

#include "engine/time/routine.h"
#include "game/boot/boot_component.h"

namespace Brisel1 {

/// Delays and named routines that last for the whole run, in game time. What touches a mission or a window
/// belongs in a routine of that object instead, which ends with it.
class CoroutineManager : public BootComponent<CoroutineManager> {
 public:
  /// Stops the routine that had this name, and keeps the new one under it.
  void AddCoroutine(const std::string& name, Routine routine);
  void RemoveCoroutine(const std::string& name);

  /// In the next frame.
  Routine Delay(Action action) { return Delay(0s, std::move(action)); }
  /// Never within this frame.
  Routine Delay(Seconds time, Action action) { return After(*this, time, std::move(action)); }
  void DelayStart(Action action) { Delay(std::move(action)); }
  void DelayStart(Seconds time, Action action) { Delay(time, std::move(action)); }

 private:
  std::map<std::string, Routine> m_Coroutines;
};

}  // namespace Brisel1
