#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "support/process.h"
#include "support/x_server.h"

/// A program in a real window on an X server of its own, worked from outside with a real pointer and keys.
/// Points are pixels from the window's upper left. What cannot be done throws, which fails the test.
class WindowTest : public testing::Test {
 protected:
  /// Starts a program of the build folder, in English and without sound, and waits for its window. It saves
  /// in `dataFolder`.
  void Launch(const std::string& name, std::vector<std::string> arguments = {},
              const std::vector<std::string>& environment = {});
  /// The same for a program anywhere.
  void LaunchProgram(const std::filesystem::path& path, std::vector<std::string> arguments = {},
                     const std::vector<std::string>& environment = {});
  /// Finds the program's window again after it has made a new one.
  void FindWindow();

  void Click(engine::Vec2 point);
  /// Any xdotool command; "%1" in it is the window.
  void Xdotool(std::vector<std::string> command);
  /// A property of the window as xprop prints it, such as `WM_CLASS(STRING) = "a", "b"`.
  std::string WindowProperty(const std::string& name);

  engine::Pixels Screenshot();
  /// Waits until the pixels of this colour (0xrrggbb) have come to rest, and gives the box around them.
  engine::Rect AwaitColor(std::uint32_t rgb);

  TempFolder temp;
  const std::filesystem::path dataFolder = temp / "doorstep";

 private:
  std::string RunTool(std::vector<std::string> command);

  XServer server_;
  const std::string display_ = "DISPLAY=" + server_.display();
  std::string window_;

 protected:
  std::optional<Process> program;
};

/// A program that the build made.
std::filesystem::path BuiltProgram(const std::string& name);

/// The box around the pixels of this colour (0xrrggbb), from the picture's upper left; empty for none.
engine::Rect BoxOfColor(const engine::Pixels& picture, std::uint32_t rgb);
