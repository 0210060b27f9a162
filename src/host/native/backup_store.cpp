#include "host/native/backup_store.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/app/app.h"
#include "engine/bridge/bridge.h"
#include "engine/storage/data_folder.h"
#include "sdk/cloud/backup/archive_util.h"

namespace host {
namespace {

using namespace engine;
namespace fs = std::filesystem;

fs::path InData(const char* name) {
  return (absolute(App::Current().folders().data) / name).lexically_normal();
}
fs::path Folder() { return InData("backups"); }
/// Where the game makes a backup before it is kept.
fs::path ZipFolder() { return InData("zip"); }

/// The list has no way to quote its separators, and the file system reads a name only up to a zero byte,
/// after which the name may say ".zip" of a file that is none.
bool CanBeListed(const fs::path& path) {
  return path.string().find_first_of(std::string_view(",#\0", 3)) == std::string::npos;
}

/// A plain zip file right in `folder`, not a link to one elsewhere.
fs::path ZipIn(const fs::path& folder, const NativeArgs& args) {
  fs::path path = fs::path(args.at(0).AsString()).lexically_normal();
  if (path.parent_path() != folder || path.extension() != ".zip" || !CanBeListed(path) ||
      !is_regular_file(symlink_status(path))) {
    throw NativeError(path.string() + " is not a backup");
  }
  return path;
}

fs::path BackupAt(const NativeArgs& args) { return ZipIn(Folder(), args); }

NativeValue CheckPermissions(const NativeArgs&) {
  std::error_code shownByAccess;
  engine::MakeFolders(Folder(), shownByAccess);
  return CanBeListed(Folder()) && access(Folder().c_str(), R_OK | W_OK | X_OK) == 0;
}

NativeValue Keep(const NativeArgs& args) {
  const fs::path archive = ZipIn(ZipFolder(), args);
  engine::MakeFolders(Folder());
  last_write_time(archive, std::chrono::file_clock::from_sys(App::Current().host().WallClock()));
  rename(archive, Folder() / archive.filename());
  return {};
}

NativeValue List(const NativeArgs&) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& file : fs::directory_iterator(Folder())) {
    if (!file.is_regular_file() || file.path().extension() != ".zip" || !CanBeListed(file)) continue;
    const auto made = floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(file.last_write_time()));
    entries.push_back(fmt::format("{}#{}", file.path().string(), made.time_since_epoch().count()));
  }
  return fmt::to_string(fmt::join(entries, ","));
}

NativeValue Delete(const NativeArgs& args) {
  remove(BackupAt(args));
  return {};
}

/// A backup can be read where it is.
NativeValue Recover(const NativeArgs& args) {
  BackupAt(args);
  return {};
}

}  // namespace

void RegisterBackupStore() {
  Bridge::Register(Z_SDK::ArchiveUtil::javaClass,
                   NativeObject::Make({
                       {"init", [](const NativeArgs&) { return NativeValue(); }},
                       {"CheckPermissions", CheckPermissions},
                       {"BakArchiv", Keep},
                       {"GetArchivList", List},
                       {"DelArchiv", Delete},
                       {"RecoverArchiv", Recover},
                   }));
}

}  // namespace host
