#pragma once

#include <filesystem>

// The folder of all saved state.
namespace engine {

/// Makes it when it is missing, for its owner only. Throws a `std::runtime_error` with one line for the
/// player when it cannot be made, read or written.
void PrepareDataFolder(const std::filesystem::path& folder);

/// One running game at a time on a folder: two would each save over what the other wrote, and one would take
/// the other's unfinished restore for what a kill left. The system lets go when the process ends, however it
/// ends, and no file marks the hold, so a kill leaves none behind. Programs that the game starts do not
/// inherit it; processes forked from the holder share it.
class DataFolderLock {
 public:
  /// Prepares the folder and holds it. Throws a `std::runtime_error` with one line for the player when
  /// another running game holds it, or it cannot be used. Where the file system has no locks, the game goes
  /// on without one, and says so in the log.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace engine
