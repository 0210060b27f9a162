/*
 * Reads, writes, copies and deletes files by full path, in the data folder or in the working
 * folder. The short forms build a path and pass it to the `ByPath` functions, which turn
 * exceptions into a log line and a plain result. Folder deletion and `CopyFolder` let exceptions
 * through instead, while `CopyDir` catches them. Both folder copies go through `CopyTree`, which
 * hands each file to `CopyFile`.
 */
#include "core/files/file_util.h"

#include <filesystem>
#include <vector>

#include "core/files/byte_order_mark.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace Zelvik::Core::FileUtil {
namespace {

namespace fs = std::filesystem;

// The doubled slash is harmless: within a path the system reads it as one.
std::string InDataFolder(const std::string& fileName) { return PersistentDataPath() + "//" + fileName; }

std::string InProject(const std::string& fileName) { return fs::current_path().string() + "//" + fileName; }

/// A snapshot, so that the folder may change during the walk.
template <class Iterator = fs::directory_iterator>
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
  return {Iterator(folder), Iterator()};
}

// Matches a folder "res" directly inside "Android", wherever that pair stands in the tree.
bool IsSpared(const fs::path& folder) {
  return folder.filename() == "res" && folder.parent_path().filename() == "Android";
}

/// Links are not copied: what they lead to may lie outside the tree, which goes into uploaded archives.
void CopyTree(const fs::path& source, const fs::path& destination, bool withFolders) {
  // Listed before anything is made, because the destination may lie inside the source.
  const std::vector<fs::directory_entry> entries =
      withFolders ? EntriesOf<fs::recursive_directory_iterator>(source) : EntriesOf(source);
  engine::MakeFolders(destination);
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_symlink()) {
      LogWarning(entry.path().string() + " is a link, and is not copied");
      continue;
    }
    // From source "a" and destination "d", "a/b/c.txt" goes to "d/b/c.txt".
    const fs::path target = destination / entry.path().lexically_relative(source);
    if (entry.is_regular_file()) CopyFile(entry.path(), target, true);
    // Makes folders in their own right, so that empty ones are copied too.
    if (entry.is_directory() && withFolders) engine::MakeFolders(target);
  }
}

}  // namespace

std::string PersistentDataPath() { return fs::absolute(App::Current().folders().data); }

bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string* excMsg) {
  // Cleared first, so that an empty message afterwards means success.
  if (excMsg) excMsg->clear();
  try {
    // Thrown inside the `try`, so that a bare file name is logged and reported like a failed
    // write.
    if (filePath.find('/') == std::string::npos) throw std::invalid_argument(filePath + " names no folder");
    WriteFileAtomically(filePath, text);
    return true;
  } catch (const std::exception& error) {
    LogWarning(error.what());
    if (excMsg) *excMsg = error.what();
    return false;
  }
}

bool WriteFileToByte(const std::string& filePath, std::string_view data) {
  return WriteFileByPath(filePath, data);
}

bool WriteFile(const std::string& fileName, std::string_view text) {
  return WriteFileByPath(InDataFolder(fileName), text);
}

bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text) {
  // Joined without a separator, so `filePath` must bring its own slash: "saves/" and "a.txt" work,
  // while "saves" and "a.txt" make "savesa.txt", which is refused.
  return WriteFileByPath(filePath + fileName, text);
}

void WriteFileInProject(const std::string& fileName, std::string_view text) {
  // The result is dropped; a failure shows in the log alone.
  WriteFileByPath(InProject(fileName), text);
}

// An empty result can mean an empty file, no value or an error. `ReadFileByPathToByte` tells
// failure apart from empty, and leaves a byte order mark in place.
std::string ReadFileByPath(const std::string& filePath) {
  try {
    return WithoutByteOrderMark(ReadSaveFile(filePath).value_or(""));
  } catch (const std::exception& error) {
    LogWarning(error.what());
    return "";
  }
}

std::string ReadFile(const std::string& fileName) { return ReadFileByPath(InDataFolder(fileName)); }

std::string ReadFileInProject(const std::string& fileName) { return ReadFileByPath(InProject(fileName)); }

std::optional<std::string> ReadFileByPathToByte(const std::string& filePath) {
  try {
    return ReadWholeFile(filePath);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void DeleteFileByPath(const std::string& path) {
  try {
    if (engine::StillHeld(path) && fs::is_regular_file(path)) fs::remove(path);
  } catch (const std::exception& error) {
    LogWarning(error.what());
  }
}

void DeleteFile(const std::string& fileName) { DeleteFileByPath(InDataFolder(fileName)); }

/// Nothing is removed from a data folder that is no longer this game's.
static void RequireHeld(const fs::path& place) {
  if (!engine::StillHeld(place)) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "Cannot remove " + place.string() + ": the data folder is gone");
  }
}

void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot) {
  RequireHeld(directoryPath);
  // Emptying goes through `DeleteAllFile` and so spares "Android/res"; removing the root with
  // `remove_all` below does not.
  if (!isDeleteRoot) return DeleteDirAllFiles(directoryPath, true);
  if (fs::is_directory(directoryPath)) fs::remove_all(directoryPath);
}

void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory) {
  RequireHeld(directoryPath);
  if (fs::is_directory(directoryPath)) DeleteAllFile(directoryPath, isDeleteChildDirectory);
}

void DeleteAllFile(const std::string& dir, bool deleteDir) {
  for (const fs::directory_entry& entry : EntriesOf(dir)) {
    // Links are tested first, because `is_directory` follows them. The link itself is removed, and
    // what it leads to stays.
    if (entry.is_symlink() || !entry.is_directory()) {
      fs::remove(entry);
    } else if (deleteDir && !IsSpared(entry)) {
      DeleteAllFile(entry.path(), true);
      // A folder that still holds something spared is kept: "Android" stays as long as "res" is in
      // it.
      if (fs::is_empty(entry)) fs::remove(entry);
    }
  }
}

void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder) {
  // A missing source is passed over in silence here, whereas in `CopyDir` listing it throws and
  // leads to the log line.
  if (fs::is_directory(sourcePath)) CopyTree(sourcePath, destPath, copyChildFolder);
}

void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
  const fs::path folder = fs::path(destFileName).parent_path();
  if (!folder.empty()) engine::MakeFolders(folder);
  // A source that is no regular file ends the call without an error, after the destination's
  // folder has been made.
  if (!fs::is_regular_file(sourceFileName)) return;
  if (!overwrite && fs::exists(destFileName)) {
    throw std::system_error(std::make_error_code(std::errc::file_exists), destFileName);
  }
  // Restoring a backup copies over save files, so a copy too replaces its target in one step.
  WriteFileAtomically(destFileName, ReadWholeFile(sourceFileName));
}

void CopyDir(const std::string& srcPath, const std::string& aimPath) {
  try {
    // Files copied before a failure stay where they are.
    CopyTree(srcPath, aimPath, true);
  } catch (const std::exception&) {
    LogInfo("无法复制!");
  }
}

}  // namespace Zelvik::Core::FileUtil
