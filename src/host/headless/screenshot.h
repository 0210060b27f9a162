#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

namespace host {

/// A frame as a window without a graphics card shows it: opaque, and black where nothing is drawn.
engine::Pixels Screenshot(const engine::DrawList& frame, engine::Vec2 size);
/// What the running application shows now.
engine::Pixels Screenshot();
/// The same as a PNG file, in a folder that is made if missing. Throws when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace host
