#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/base/geometry.h"

/// The panel's controls, in the panel's units, on the immediate-mode GUI. Only within `OnGui`.
namespace Zelvik::Develope::DevDraw {

/// Covers the screen, so that no tap reaches the game.
void Backdrop(const Action& draw);
/// The GUI keeps the scroll position under `id`. The content grows to hold what is drawn.
void ScrollView(const void* id, const Rect& view, Vec2 contentSize, const Action& draw);
/// Tells the controls that `draw` makes from all others, and logs what it throws.
void Scope(const void* id, const Action& draw);

void Heading(const Rect& rect, const std::string& text);
void Label(const Rect& rect, const std::string& text);
/// True when it was pressed.
bool Button(const Rect& rect, const std::string& caption);
/// True when the text has changed.
bool TextField(const Rect& rect, std::string& text);

}  // namespace Zelvik::Develope::DevDraw
