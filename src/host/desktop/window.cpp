/*
 * Opens the game's window through SDL, hides it until there is something to show, and converts
 * between SDL's points and the engine's pixels. Construction follows the order of the members: the
 * video subsystem, the window, its renderer, then the quad renderer, each needing the one before;
 * destruction runs backwards. Measure stores the area and the pixel ratio that the conversions and
 * Present read, so it must run again after a change of size. What SDL refuses while opening
 * becomes an exception with its error text.
 */
#include "host/desktop/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/render/texture.h"
#include "host/build_info.h"
#include "host/desktop/environment.h"
#include "host/desktop/game_area.h"

namespace host {
namespace {

using engine::Vec2;

constexpr Vec2 kUsualSize{540, 960};
constexpr SDL_Point kSmallestSize{180, 320};
constexpr float kLargestShareOfDisplay = 0.92f;  // leaves room for the title bar

// Hands a good pointer through, so that it can wrap a call inside the constructor's initialiser
// list. It must wrap the SDL call directly, as SDL_GetError tells of the latest failure.
template <class T>
T* Require(T* made) {
  if (!made) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  return made;
}

/// Left to itself, SDL falls back on a driver that draws where nobody can see it.
std::string VideoDrivers() {
  // An explicit choice is taken as it is, even when neither display variable is set.
  if (std::string chosen = Environment("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  std::vector<std::string_view> drivers;
  // SDL tries the names in this order, so X11 goes first where both are offered: "x11,wayland".
  if (!Environment("DISPLAY").empty()) drivers.emplace_back("x11");
  if (!Environment("WAYLAND_DISPLAY").empty()) drivers.emplace_back("wayland");
  if (drivers.empty()) {
    throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  return fmt::format("{}", fmt::join(drivers, ","));
}

/// OpenGL without a graphics card is emulated: slower to start and to draw than our own rasteriser.
void ChooseRenderer() {
  if (HasGraphicsCard()) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  } else if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Without this SDL may still put the window's surface on an accelerated renderer, which brings
    // the emulated OpenGL back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Vec2 SizeThatFits() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
  // Shrinks both sides by one factor and never enlarges. A usable height of 720 allows 662.4, a
  // factor of 0.69, so the window becomes 372 by 662 once cut to whole points.
  return kUsualSize * std::min(1.0f, kLargestShareOfDisplay * static_cast<float>(display.h) / kUsualSize.y);
}

SDL_Window* CreateWindow(Vec2 size) {
  return Require(SDL_CreateWindow("Doorstep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

void SetIcon(SDL_Window* window) {
  const engine::SpritePtr sprite = engine::Resources::LoadSprite("app_icon");
  if (!sprite) return;
  engine::Pixels pixels = sprite->texture->Decode();
  // The surface borrows the bytes of `pixels` and does not own them, so `pixels` must outlive it.
  // SDL keeps its own copy of the icon, which is why the surface can go at once.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

Window::Video::Video() {
  // The driver hint and the two class variables must be in place before SDL_InitSubSystem, which
  // reads them.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str());
  SDL_SetHint(SDL_HINT_APP_NAME, "Doorstep");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The desktop finds the menu entry by the window's class. This SDL reads it from the environment only.
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 1);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("Cannot open the display: {}", SDL_GetError()));
  }
  // SDL turns text input on by itself when video starts on a desktop.
  SDL_StopTextInput();
  // Comes after the start of video, since the driver has no name before, and ahead of the
  // renderer, which reads the hints when it is created.
  ChooseRenderer();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(std::optional<Vec2> size)
    : window_(CreateWindow(size ? *size : SizeThatFits()), SDL_DestroyWindow),
      renderer_(Require(SDL_CreateRenderer(window_.get(), -1, 0)), SDL_DestroyRenderer),
      quads_(renderer_.get()) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SetIcon(window_.get());
  Measure();
}

void Window::Measure() {
  SDL_Point points, pixels;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
  pixelsPerPoint_ = static_cast<float>(pixels.x) / static_cast<float>(points.x);
  area_ = GameAreaIn(pixels.x, pixels.y);
}

Vec2 Window::ToScreen(int x, int y) const {
  // The half aims at the middle of the point, and the y axis turns over because the engine counts
  // upwards from the area's lower edge. With 2 pixels per point and an area of 1080 by 1920 at the
  // origin, (0, 0) becomes (1, 1919).
  const Vec2 pixel = Vec2{x + 0.5f, y + 0.5f} * pixelsPerPoint_;
  return {pixel.x - area_.x, area_.y + area_.h - pixel.y};
}

SDL_Rect Window::ToWindow(const engine::Rect& screenRect) const {
  const auto points = [this](float pixels) { return static_cast<int>(pixels / pixelsPerPoint_); };
  // The upper edge in the window comes from `max.y`. With that same area, a rectangle from y 100
  // to 300 starts at (1920 - 300) / 2 = 810 and is 100 points high.
  return {points(area_.x + screenRect.min.x), points(area_.y + area_.h - screenRect.max.y),
          points(screenRect.Size().x), points(screenRect.Size().y)};
}

void Window::Present(const engine::DrawList& frame) {
  // Empty frames are skipped only until the window has appeared; later ones are drawn, so that
  // they clear the old picture.
  if (!shown_ && frame.empty()) return;
  if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
  quads_.Draw(frame, area_);
  quads_.Present();
}

}  // namespace host
