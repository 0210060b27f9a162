#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// Gives the texts `ZSDK::font`, if there is one by now.
void ApplySdkFont(const std::vector<Ref<Text>>& texts);

/// Waits for that font, then gives it to the texts and enables them. It normally never comes, so a template
/// leaves its texts enabled.
Routine WaitForSdkFont(const Object& owner, std::vector<Ref<Text>> texts);

}  // namespace Z_SDK
