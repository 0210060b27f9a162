#pragma once

#include <memory>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Empty for a null surface.
Pixels ToPixels(Surface surface);

}  // namespace engine
