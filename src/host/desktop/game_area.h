#pragma once

#include <SDL_rect.h>

namespace host {

/// The largest part of a window, centred, whose shape lies between 9:16 and 9:20. Pixels from the upper left.
SDL_Rect GameAreaIn(int width, int height);

}  // namespace host
