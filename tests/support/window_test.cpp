/*
 * Works a program from outside with command line tools on the fixture's own X display: xdotool
 * finds the window and moves the pointer, xprop reads properties and import takes the pictures. A
 * launch fills `program` and then `window_`, which the other methods pass to the tools, so a
 * launch has to come first.
 */
#include "support/window_test.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "support/app_test.h"

using engine::Rect;
using engine::Vec2;

namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void WindowTest::Launch(const std::string& name, std::vector<std::string> arguments,
                        const std::vector<std::string>& environment) {
  LaunchProgram(BuiltProgram(name), std::move(arguments), environment);
}

void WindowTest::LaunchProgram(const std::filesystem::path& path, std::vector<std::string> arguments,
                               const std::vector<std::string>& environment) {
  // The bare SDL_VIDEODRIVER removes a driver set for the test itself. The caller's changes follow
  // and win where both assign a variable, but they cannot remove one assigned here, as Process
  // puts removals before assignments.
  std::vector<std::string> changes{display_,      "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                   "LANGUAGE=en", "LC_ALL=C.UTF-8",  "XDG_DATA_HOME=" + temp.path().string()};
  changes.insert(changes.end(), environment.begin(), environment.end());
  arguments.insert(arguments.begin(), path);
  // A program from an earlier launch is killed here, before the new one starts.
  program.emplace(std::move(arguments), changes);
  FindWindow();
}

void WindowTest::FindWindow() {
  const auto found = [this] {
    // Throwing leaves Eventually at once, so a program that crashes is reported without waiting
    // out the 60 s.
    if (!program->IsRunning()) throw std::runtime_error("The program has ended: " + program->Errors());
    Process search({"xdotool", "search", "--onlyvisible", "--name", "^Doorstep$"}, {display_});
    // xdotool fails while no window matches, which here means to ask again.
    if (search.Wait() != 0) return false;
    window_ = FirstLine(search.Output());
    return true;
  };
  if (!Eventually(found)) throw std::runtime_error("No window appeared: " + program->Errors());
}

std::string WindowTest::RunTool(std::vector<std::string> command) {
  Process tool(command, {display_, "LC_ALL=C.UTF-8"});
  if (tool.Wait() != 0) throw std::runtime_error(command.front() + " failed: " + tool.Errors());
  return tool.Output();
}

void WindowTest::Xdotool(std::vector<std::string> command) {
  // Only an argument that is exactly "%1" is replaced, not one that contains it.
  std::ranges::replace(command, std::string("%1"), window_);
  command.insert(command.begin(), "xdotool");
  RunTool(std::move(command));
}

std::string WindowTest::WindowProperty(const std::string& name) {
  return FirstLine(RunTool({"xprop", "-id", window_, name}));
}

void WindowTest::Click(Vec2 point) {
  // Cuts the fraction off: 12.9 becomes "12".
  const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
  Xdotool({"mousemove", "--window", "%1", whole(point.x), whole(point.y), "click", "1"});
}

engine::Pixels WindowTest::Screenshot() {
  return engine::DecodePicture(
      RunTool({"import", "-silent", "-window", window_, "-quality", "10", "png24:-"}),
      XServer::kWidth * XServer::kHeight);
}

Rect WindowTest::AwaitColor(std::uint32_t rgb) {
  Rect box;
  const auto rests = [&] {
    // At rest means that two screenshots in a row give the same box and it is not empty; a colour
    // still moving or growing gives a different one.
    const Rect before = std::exchange(box, BoxOfColor(Screenshot(), rgb));
    return !box.IsEmpty() && box == before;
  };
  if (!Eventually(rests)) throw std::runtime_error("The colour did not show: " + program->Errors());
  return box;
}

std::filesystem::path BuiltProgram(const std::string& name) { return ShippedFolder().parent_path() / name; }

Rect BoxOfColor(const engine::Pixels& picture, std::uint32_t rgb) {
  // The bounds start crossed over, so without a match left stays at the width and right at 0.
  // Right and bottom are exclusive: a single pixel at (3, 5) gives the box from (3, 5) to (4, 6).
  int left = picture.width, top = picture.height, right = 0, bottom = 0;
  const std::uint8_t* pixel = picture.rgba.data();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x, pixel += 4) {
      if (static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]) != rgb) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return {{static_cast<float>(left), static_cast<float>(top)},
          {static_cast<float>(right), static_cast<float>(bottom)}};
}
