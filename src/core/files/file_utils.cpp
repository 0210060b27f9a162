/*
 * Stores text files with a byte-order mark at their head: writing puts it on and reading takes it
 * off, so callers deal in plain text. Bare names are resolved against the data folder, and the
 * file work runs inside `Guarded`.
 */
#include "core/files/file_utils.h"

#include "core/files/byte_order_mark.h"
#include "core/files/file_util.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace Zelvik::FileUtils {
namespace {

std::string DataFolder() { return Core::FileUtil::PersistentDataPath() + "//"; }

}  // namespace

bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text) {
  bool written = false;
  Guarded([&] {
    WriteFileAtomically(filePath + fileName, std::string(kByteOrderMark).append(text));
    // Reached once the write has returned, so an exception leaves the result false.
    written = true;
  });
  return written;
}

bool WriteFile(const std::string& fileName, std::string_view text) {
  return WriteFile(DataFolder(), fileName, text);
}

std::string ReadFile(const std::string& fileName) {
  const std::string path = DataFolder() + fileName;
  LogInfo("存储路径: " + path);
  std::string text;
  Guarded([&] { text = WithoutByteOrderMark(ReadSaveFile(path).value_or("")); });
  return text;
}

void DeleteFile(const std::string& fileName) {
  const std::string path = DataFolder() + fileName;
  Guarded([&] {
    // A missing path or a folder is no regular file, so it is passed over without an error.
    if (engine::StillHeld(path) && std::filesystem::is_regular_file(path)) std::filesystem::remove(path);
  });
}

}  // namespace Zelvik::FileUtils
