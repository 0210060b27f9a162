#pragma once

#include <SDL_render.h>

#include <memory>

#include "engine/render/draw_list.h"

namespace host {

/// Draws frames with an SDL renderer, which must outlive it; the engine's textures may go before or after.
/// When the renderer has lost its textures (SDL_RENDER_DEVICE_RESET), make a new one.
class QuadRenderer {
 public:
  explicit QuadRenderer(SDL_Renderer* renderer);
  ~QuadRenderer();

  /// Fills `gameArea` (pixels of the renderer's output), black where the frame is empty. Does not present.
  void Draw(const engine::DrawList& frame, SDL_Rect gameArea);

  class Backend;

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<Backend> backend_;
};

}  // namespace host
