/*
 * Copies an SDL surface into tightly packed RGBA rows, converting it first if its format differs,
 * and frees it on return.
 */
#include "engine/render/surface.h"

#include <SDL_surface.h>

namespace engine {

void FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Pixels ToPixels(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Also catches a failed conversion.
  if (!surface) return {};
  Pixels pixels{surface->w, surface->h};
  const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
  pixels.rgba.reserve(rowBytes * surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // SDL may pad rows, so the pitch can exceed `rowBytes`.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch)
    pixels.rgba.insert(pixels.rgba.end(), row, row + rowBytes);
  return pixels;
}

}  // namespace engine
