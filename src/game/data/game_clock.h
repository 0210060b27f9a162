#pragma once

#include "core/namespaces.h"

namespace Brisel1 {

/// What can stop the mission's time. Each is held by the one thing that makes it, and let go by that thing.
enum class Stop { Away, PauseWindow, Tips, Settings, Question };

/// The one place that decides whether the game runs: it is stopped (time scale 0) while any stop is held, and
/// runs at the rate it had before otherwise. Windows that open over others or close under them cannot start
/// it while something else still holds it.
namespace GameClock {

void Hold(Stop stop);
void Release(Stop stop);
bool IsHeld(Stop stop);
/// A mission ended or was left: nothing of it keeps the game stopped.
void ReleaseAll();

}  // namespace GameClock
}  // namespace Brisel1
