/*
 * Reads, writes and deletes text files by name in the data folder. Each operation runs inside
 * `Guarded`, so after a failure the caller sees only the default result, false or an empty text.
 */
#include "game/data/file_manager.h"

#include "core/files/byte_order_mark.h"
#include "core/namespaces.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace Brisel1::FileManager {
namespace {

std::filesystem::path PathOf(const std::string& name) { return App::Current().folders().data / name; }

}  // namespace

bool WriteFile(const std::string& FileName, const std::string& Text) {
  bool written = false;
  Guarded([&] {
    WriteFileAtomically(PathOf(FileName), std::string(kByteOrderMark) + Text);
    // Reached only if the write did not throw.
    written = true;
  });
  return written;
}

std::string ReadFile(const std::string& FileName) {
  std::string text;
  Guarded([&] { text = ReadSaveFile(PathOf(FileName)).value_or(""); });
  // Undoes the mark that `WriteFile` puts in front, so callers get back the text they passed.
  return WithoutByteOrderMark(std::move(text));
}

void DeleteFile(const std::string& FileName) {
  Guarded([&] {
    if (engine::StillHeld(PathOf(FileName))) remove(PathOf(FileName));
  });
}

}  // namespace Brisel1::FileManager
