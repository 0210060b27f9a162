#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// What the switches of the title and of the settings window share.
namespace Brisel1 {

/// To the next one, and from the last to the first.
void SwitchLanguage();
void ShowOptions(Image& soundIcon, const std::vector<SpritePtr>& onAndOff, Text& languageName);

}  // namespace Brisel1
