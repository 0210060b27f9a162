#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/app/app.h"

namespace playtest {

struct Batch {
  std::vector<std::filesystem::path> files;
  engine::AppFolders folders;  ///< without a data folder, each file gets an empty one
  std::filesystem::path shots;
  engine::Vec2 screenSize{720, 1280};
  std::optional<int> language;
  std::uint64_t seed = 1;
  unsigned jobs = 1;
  bool verbose = false;
};

/// Plays each file in a process of its own, so that a crash costs one result, and prints the results in the
/// files' order. True when none failed.
bool PlayAll(const Batch& batch);

}  // namespace playtest
