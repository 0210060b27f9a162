#pragma once

#include "core/namespaces.h"

namespace Zelvik {

enum class PlatformEnum { ZUD, IOS_cn, IOS_GP, Tanv_cn, Other };

/// What this build was made for, and what it runs on. Main thread only.
namespace Platform {

constexpr bool IsAndroid() { return true; }
constexpr bool IsiOS() { return false; }
constexpr bool IsEditor() { return false; }
constexpr bool IsWebGL() { return false; }
constexpr bool IsZUDQuick() { return false; }
constexpr bool IsBugly() { return false; }
constexpr bool IsTalkingData() { return false; }
constexpr bool IsUmeng() { return false; }
constexpr bool IsBeacon() { return false; }
constexpr bool IsTanv() { return false; }

bool IsGooglePlay();
// The platform that the host reports as the running one.
bool IsRuntimeAndroid();
bool IsRuntimeIOS();
bool IsRuntimeEditor();
/// A debug build, or the developer flag. The first answer is kept.
bool IsDebug();

bool IsTanv_overseas();
void SetIsTanv_overseas(bool value);
bool IsZud();
void SetIsZud(bool value);
Zelvik::PlatformEnum PlatformEnum();
void SetPlatformEnum(Zelvik::PlatformEnum value);

}  // namespace Platform
}  // namespace Zelvik
