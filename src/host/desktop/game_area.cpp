/*
 * Cuts a centred upright area of at least one pixel from a window: 1920 by 1080 gives 607 by 1080
 * at x 656.
 */
#include "host/desktop/game_area.h"

#include <algorithm>

namespace host {

SDL_Rect GameAreaIn(int width, int height) {
  const int w = std::max(1, std::min(width, height * 9 / 16));
  const int h = std::max(1, std::min(height, width * 20 / 9));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace host
