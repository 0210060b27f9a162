#pragma once

namespace Z_SDK::InstallReferrerStart {

/// The start-up hook: on Google Play it asks both readers where this installation came from.
void OnAfterSceneLoadRuntimeMethod();

}  // namespace Z_SDK::InstallReferrerStart
