#pragma once

#include <SDL_render.h>

#include <memory>

#include "engine/render/draw_list.h"

namespace host {

/// Draws frames with a window's renderer, which must outlive it; textures may go before or after.
/// When the renderer has lost its textures (SDL_RENDER_DEVICE_RESET), make a new one.
class QuadRenderer {
 public:
  explicit QuadRenderer(SDL_Renderer* renderer);
  ~QuadRenderer();

  /// Fills `gameArea` (pixels of the renderer's output), black where the frame is empty, with bars around it.
  void Draw(const engine::DrawList& frame, SDL_Rect gameArea);
  void Present();
  /// The window has lost its picture or changed its size, so the next frame is sent whole.
  void Invalidate();

  class Backend;

 private:
  std::unique_ptr<Backend> backend_;
};

}  // namespace host
