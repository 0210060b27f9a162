#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::runtime_error Unusable(const fs::path& folder, const std::error_code& error) {
  return std::runtime_error(
      fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

void PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw Unusable(folder, error);
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  PrepareDataFolder(folder);
  // The folder itself is locked, so that no lock file is written and none stays behind.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw Unusable(folder, std::error_code(errno, std::generic_category()));
  int refused = 0;
  do {
    refused = flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  } while (refused == EINTR);
  if (refused == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("A running game uses the data folder {}", folder.string()));
  }
  if (refused != 0) {
    LogWarning(fmt::format("The data folder {} cannot be locked ({}): start no other game on it",
                           folder.string(), std::generic_category().message(refused)));
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace engine
