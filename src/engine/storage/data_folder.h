#pragma once

#include <filesystem>
#include <system_error>

#include "engine/storage/file_descriptor.h"

// The folder of all saved state.
namespace engine {

/// Makes it when it is missing, for its owner only. Throws a `std::runtime_error` with one line for the
/// player when it cannot be made, read or written. A folder that this process holds is never made again: its
/// path must still lead to it.
void PrepareDataFolder(const std::filesystem::path& folder);

/// One running game at a time on a folder: two would each save over what the other wrote, and one would take
/// the other's unfinished restore for what a kill left. The system lets go when the process ends, however it
/// ends, and no file marks the hold, so a kill leaves none behind. Programs that the game starts do not
/// inherit it; processes forked from the holder share it.
///
/// The hold is on the folder, not on its name: while it lasts, the game writes only into that very folder,
/// and only while its path leads there. Deleted, renamed, or reached through a link now pointed elsewhere,
/// the folder at the path is no longer this game's, and nothing more is written at it.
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

/// Whether a write at `place` may go on: true outside the held data folder and while none is held. Inside
/// it, true while the folder's path still leads to the held folder; the first time it does not, an error
/// line says so, naming the folder. Serves any thread.
bool StillHeld(const std::filesystem::path& place);
/// The same for the held data folder as a whole.
bool StillHeld();

/// The folder at `folder`, open, making the folders on the way that are missing. Below the held data folder
/// they are opened and made from the held folder itself, which is never made again. Throws a
/// `std::system_error` naming the folder, also when the held folder is no longer at its path.
FileDescriptor OpenFolder(const std::filesystem::path& folder);

/// `create_directories` for the places of the data folder: see `OpenFolder`.
void MakeFolders(const std::filesystem::path& folder);
/// The same, with the failure in `error`.
void MakeFolders(const std::filesystem::path& folder, std::error_code& error) noexcept;

}  // namespace engine
