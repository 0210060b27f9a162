#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "host/sdl/quad_renderer.h"

namespace host {

/// The game's window, drawn by the GPU where there is one. Textures must go before it does.
class Window {
 public:
  /// Without a size it takes one that fits the display. Throws one line for the player when it cannot open.
  explicit Window(std::optional<engine::Vec2> size);

  /// The game area's size, in pixels.
  engine::Vec2 ScreenSize() const { return {static_cast<float>(area_.w), static_cast<float>(area_.h)}; }
  /// Follows a change of the window's size.
  void Measure();

  // Between SDL's coordinates (points from the window's upper left) and the engine's screen.
  engine::Vec2 ToScreen(int x, int y) const;
  SDL_Rect ToWindow(const engine::Rect& screenRect) const;

  /// The window appears with the first frame that is not empty.
  void Present(const engine::DrawList& frame);
  bool HasAppeared() const { return shown_; }
  /// The display has lost what the window showed.
  void Invalidate() { quads_.Invalidate(); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  QuadRenderer quads_;
  SDL_Rect area_{};
  float pixelsPerPoint_ = 1;
  bool shown_ = false;
};

}  // namespace host
