#pragma once

#include "core/namespaces.h"
#include "engine/base/action.h"

/// The gate of the game's start-up. The overlay's part of this namespace is in "sdk/overlay/overlay.h".
namespace Z_SDK::Authentication_Flow {

/// Runs `endCall`, the rest of the start-up, once the game may start.
void Init(Action endCall);

/// The player is verified, or the channel asks for no verification.
bool isAuth();

/// Whether this build carries the age-rating notice.
bool HasAgeTip();
void OpenAgeTip();

}  // namespace Z_SDK::Authentication_Flow
