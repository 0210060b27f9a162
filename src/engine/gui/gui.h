#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"

/// The immediate-mode GUI: Dear ImGui, drawn above every canvas. Its coordinates are the screen's pixels from
/// the upper left; its font and spacing follow the screen's width. Nothing of it exists until a component
/// `WantsGui`.
namespace engine::Gui {

/// The frame loop's call: runs `OnGui` of the components, more than once when the frame holds several presses
/// or keys. True when the pointer is on the GUI.
bool Update(const std::vector<InputEvent>& events);
/// Appends what the last `Update` drew.
void Paint(DrawList& list);

/// The font holds Latin, Cyrillic, kana and the common Chinese characters. From the next frame on it also
/// holds those of `text`.
void RequireGlyphs(std::string_view text);

}  // namespace engine::Gui
