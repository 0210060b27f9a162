#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/time/routine.h"

/// The gate of the game's start-up: the privacy agreement, then the game, then above it the real-name step.
/// The overlay's part of this namespace is in "sdk/overlay/overlay.h". Every `endCall` may be empty.
namespace Z_SDK::Authentication_Flow {

/// Runs `endCall`, the rest of the start-up, once the privacy agreement is settled: on Android, and without
/// our own verification, before it returns.
void Init(Action endCall);
Routine IFlow(const Object& owner);
void ShowPrivacyPop(Action endCall, bool cosUser = false);
void ShowAuthenticationPop(Action endCall, bool showQuickService);

/// Our own verification is off. Asking then also stores the agreement and the placeholder identity.
bool IsEn();
/// The player is verified, or the channel asks for no verification.
bool isAuth();
/// The stored ID number is a minor's, malformed or missing.
bool isNonage();

/// The store's check can stand in for ours.
bool isTapTapInstalled();
void CheckGetUser();

/// The per-game settings have been answered, or are not needed.
bool& isReqAuthenticationOk();
/// They demand our own verification even where the store's check could run.
bool& isUseSelf();

/// Whether this build carries the age-rating notice.
bool HasAgeTip();
/// A `text` takes the place of the notice's own.
void OpenAgeTip(const std::string& text = {});

}  // namespace Z_SDK::Authentication_Flow
