/*
 * Prepares and locks the data folder, and keeps later writes inside that very folder.
 * `DataFolderLock` records the path and the locked descriptor in one `Hold` for the process, and
 * its destructor clears them. `StillHeld` and `OpenFolder` read that record under its mutex and
 * compare the folder at the path with the one behind the descriptor. Places outside the held
 * folder are used by their plain path.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::runtime_error Unusable(const fs::path& folder, const std::error_code& error) {
  return std::runtime_error(
      fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

// To be called straight after the failure, before another call changes `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// Absolute, and spelt one way only.
fs::path Normal(const fs::path& place) {
  std::error_code unused;
  fs::path normal = fs::absolute(place, unused).lexically_normal();
  // A trailing slash leaves an empty file name, so "/data/save/" becomes "/data/save". Links are
  // not resolved.
  return normal.has_filename() ? normal : normal.parent_path();
}

/// The folder that a `DataFolderLock` of this process holds. It outlives every start of the game on it.
struct Hold {
  std::mutex mutex;
  fs::path folder;  ///< empty while none is held
  // Borrowed from the `DataFolderLock`, which closes it.
  int descriptor = -1;
  // Whether the loss of this folder has been logged already.
  bool told = false;

  /// The path of `place` below the folder, "." for the folder itself; nothing when it lies outside, or no
  /// folder is held.
  std::optional<fs::path> Inside(const fs::path& place) const {
    if (folder.empty()) return std::nullopt;
    // Below "/data/save", the place "/data/save/a/b" gives "a/b", while "/data/other" gives
    // "../other" and counts as outside.
    fs::path relative = Normal(place).lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
  }

  /// Whether the folder's path still leads to the folder that is held.
  bool Leads() const {
    struct stat atPath {
    }, held{};
    // Device and inode together identify a folder. `stat` follows links, so a path that reaches
    // the same folder through a link still passes.
    return stat(folder.c_str(), &atPath) == 0 && fstat(descriptor, &held) == 0 &&
           atPath.st_dev == held.st_dev && atPath.st_ino == held.st_ino;
  }
};

Hold& TheHold() {
  static Hold hold;
  return hold;
}

std::system_error NoLongerHeld(const fs::path& place, const fs::path& folder) {
  return {std::make_error_code(std::errc::no_such_file_or_directory),
          fmt::format("Cannot use {}: the data folder {} is no longer the one this game holds",
                      place.string(), folder.string())};
}

/// Opens the folders below `from` along `relative`, making those that are missing.
int OpenBelow(int from, const fs::path& relative, const fs::path& folder) {
  // A descriptor of its own, so that the loop can close each one it leaves without closing `from`.
  int at = openat(from, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const fs::path& step : relative) {
    if (at < 0) break;
    if (step == "." || step.empty()) continue;
    int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `EEXIST` means that someone else made the folder in between, which serves as well.
    if (next < 0 && errno == ENOENT && (mkdirat(at, step.c_str(), 0777) == 0 || errno == EEXIST)) {
      next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    // `close` may overwrite `errno`, which the throw below reports.
    const int failure = errno;
    close(at);
    at = next;
    errno = failure;
  }
  if (at < 0) throw std::system_error(LastError(), "Cannot make the folder " + folder.string());
  return at;
}

}  // namespace

void PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  {
    Hold& hold = TheHold();
    const std::scoped_lock lock(hold.mutex);
    // The held folder is only checked. Making it again would put a different folder at the path.
    if (!hold.folder.empty() && hold.folder == Normal(folder)) {
      if (!hold.Leads()) throw std::runtime_error(NoLongerHeld(folder, hold.folder).what());
      return;
    }
  }
  // True only when a folder was made, so the permissions of an existing one stay as they are.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = LastError();
  if (error) throw Unusable(folder, error);
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  PrepareDataFolder(folder);
  // The folder itself is locked, so that no lock file is written and none stays behind.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw Unusable(folder, LastError());
  int refused = 0;
  do {
    // `LOCK_NB` makes a lock held elsewhere fail at once with `EWOULDBLOCK`; only an interrupted
    // call is repeated.
    refused = flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  } while (refused == EINTR);
  if (refused == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed by
    // hand.
    close(descriptor_);
    throw std::runtime_error(fmt::format("A running game uses the data folder {}", folder.string()));
  }
  if (refused != 0) {
    LogWarning(fmt::format("The data folder {} cannot be locked ({}): start no other game on it",
                           folder.string(), std::generic_category().message(refused)));
  }
  Hold& hold = TheHold();
  const std::scoped_lock lock(hold.mutex);
  // The first lock sets the record, also when the file system refused to lock; a later one on
  // another folder leaves it alone.
  if (hold.folder.empty()) {
    hold.folder = Normal(folder);
    hold.descriptor = descriptor_;
    hold.told = false;
  }
}

DataFolderLock::~DataFolderLock() {
  Hold& hold = TheHold();
  {
    const std::scoped_lock lock(hold.mutex);
    // Only the lock that set the record clears it, and does so before `close`, after which the
    // system may reuse the number.
    if (hold.descriptor == descriptor_) {
      hold.folder.clear();
      hold.descriptor = -1;
    }
  }
  close(descriptor_);
}

bool StillHeld(const fs::path& place) {
  Hold& hold = TheHold();
  fs::path lost;
  {
    const std::scoped_lock lock(hold.mutex);
    // An empty `place` stands for the whole folder and skips the test for being inside.
    if (hold.folder.empty() || (!place.empty() && !hold.Inside(place)) || hold.Leads()) return true;
    // Copied under the mutex and logged after its release, so that logging never runs with the
    // mutex held.
    if (!std::exchange(hold.told, true)) lost = hold.folder;
  }
  if (!lost.empty()) {
    LogError(
        fmt::format("The data folder {} was deleted, renamed or is reached through a link that leads "
                    "elsewhere now: this game saves nothing more until it starts again",
                    lost.string()));
  }
  return false;
}

bool StillHeld() { return StillHeld({}); }

FileDescriptor OpenFolder(const fs::path& folder) {
  Hold& hold = TheHold();
  std::unique_lock lock(hold.mutex);
  if (const std::optional<fs::path> relative = hold.Inside(folder)) {
    if (!hold.Leads()) {
      // Copied before unlocking, as the record may change afterwards. `StillHeld` takes the same
      // mutex and is called just for its log line.
      const fs::path held = hold.folder;
      lock.unlock();
      StillHeld(folder);
      throw NoLongerHeld(folder, held);
    }
    // The mutex stays locked meanwhile, so the lock's destructor cannot close the descriptor in
    // use.
    return FileDescriptor(OpenBelow(hold.descriptor, *relative, folder));
  }
  lock.unlock();
  // The parent path of a bare file name is empty and means the current folder.
  fs::create_directories(folder.empty() ? "." : folder);
  FileDescriptor opened(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (*opened < 0) throw std::system_error(LastError(), "Cannot open the folder " + folder.string());
  return opened;
}

// The returned descriptor is closed at once; only the folders are wanted.
void MakeFolders(const fs::path& folder) { OpenFolder(folder); }

void MakeFolders(const fs::path& folder, std::error_code& error) noexcept {
  error.clear();
  try {
    MakeFolders(folder);
  } catch (const std::system_error& failure) {
    error = failure.code();
  } catch (const std::exception&) {
    error = std::make_error_code(std::errc::io_error);
  }
}

}  // namespace engine
