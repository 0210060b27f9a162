#include "sdk/cloud/file_replacement.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "core/files/file_util.h"
#include "engine/base/log.h"

namespace Z_SDK {
namespace {

namespace fs = std::filesystem;

/// A snapshot, in order of name.
std::set<fs::path> EntriesOf(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

fs::path FreeNameBeside(const fs::path& place, const char* mark) {
  for (int n = 1;; ++n) {
    fs::path name = place.parent_path() / fmt::format(".{}.{}{}", place.filename().string(), mark, n);
    if (!exists(symlink_status(name))) return name;
  }
}

}  // namespace

FileReplacement::~FileReplacement() {
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    Guarded([&] { step->aside.empty() ? void(remove(step->place)) : rename(step->aside, step->place); });
  }
}

void FileReplacement::Empty(const fs::path& folder) {
  if (!is_directory(folder)) return;
  for (const fs::path& entry : EntriesOf(folder)) MoveAside(entry);
}

void FileReplacement::CopyInto(const fs::path& source, const fs::path& folder) {
  MakeFolder(folder);
  for (const fs::path& entry : EntriesOf(source)) {
    const fs::path target = folder / entry.filename();
    if (is_directory(entry)) {
      CopyInto(entry, target);
      continue;
    }
    if (is_directory(target)) throw std::runtime_error(target.string() + " is a folder");
    const fs::path copy = FreeNameBeside(target, "restored");
    steps_.push_back({copy});
    FileUtil::CopyFile(entry, copy, true);
    if (exists(symlink_status(target))) MoveAside(target);
    rename(copy, target);
    steps_.push_back({target});
    written_.push_back(target);
  }
}

std::vector<fs::path> FileReplacement::Commit() {
  for (const Step& step : steps_) {
    std::error_code leftBehind;
    if (!step.aside.empty()) remove_all(step.aside, leftBehind);
  }
  steps_.clear();
  return std::move(written_);
}

void FileReplacement::MoveAside(const fs::path& place) {
  const fs::path aside = FreeNameBeside(place, "replaced");
  rename(place, aside);
  steps_.push_back({place, aside});
}

void FileReplacement::MakeFolder(const fs::path& folder) {
  if (folder.empty() || is_directory(folder)) return;
  MakeFolder(folder.parent_path());
  if (create_directory(folder)) steps_.push_back({folder});
}

}  // namespace Z_SDK
