#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/input.h"

namespace host {

class Window;

/// What an event of the mouse, the touch screen, the keyboard or the input method means to the engine.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Window& window);

}  // namespace host
