#pragma once

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/time/time.h"

namespace Zelvik {

/// Calls `action` once, in the first frame that takes the game time from now beyond `delay`. What it throws
/// is dropped: this is for asking a vendor's class that may be absent.
void TryLater(Seconds delay, Action action);

}  // namespace Zelvik
