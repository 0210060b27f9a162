#pragma once

#include <filesystem>
#include <optional>

#include "engine/app/app.h"

namespace host {

struct LaunchOptions {
  std::filesystem::path data;      ///< empty: the player's usual data folder
  std::filesystem::path settings;  ///< empty: none
  std::optional<engine::Vec2> windowSize;
};

/// Runs an application in a window until it quits, and gives the program's exit status. Warnings and errors
/// go to the standard error stream; so does one line that says why, when it cannot start or go on.
int Launch(const LaunchOptions& options, const engine::StartUp& startUp);

}  // namespace host
