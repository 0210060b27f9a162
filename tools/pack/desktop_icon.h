#pragma once

#include <string>
#include <vector>

#include "pack/art.h"

namespace pack {

/// Writes the sprite "app_icon" into an icon theme's folder: as `name`.svg under "scalable/apps", and as
/// `name`.png of each of these sides in pixels, under "48x48/apps" for 48.
void WriteDesktopIcons(const Art& art, const fs::path& theme, const std::string& name,
                       const std::vector<int>& sides);

}  // namespace pack
