// The backup store's arguments, each line of the input one call: a method and a path from the data folder.
// Whatever the paths, the store takes in only a zip that the game made in its folder "zip", hands over and
// deletes only the plain zip files right in its folder "backups", and a restore puts back only one of those.
#include <cstdlib>
#include <iostream>
#include <map>

#include "core/text/conversions.h"
#include "core/zip/archive.h"
#include "engine/base/log.h"
#include "engine/bridge/bridge.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_run.h"
#include "host/native/backup_store.h"
#include "sdk/cloud/backup/archive_util.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int kMostCalls = 8;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << what << "\n";
  std::abort();
}

/// Every file below the folder by its path from there, without following links.
Files FilesIn(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    if (entry.is_symlink()) {
      files[name] = "-> " + read_symlink(entry).string();
    } else if (entry.is_regular_file()) {
      files[name] = engine::ReadWholeFile(entry);
    }
  }
  return files;
}

/// A backup whose save holds only this text, packed once and then copied.
void MakeBackup(const fs::path& archive, const std::string& save, const fs::path& work) {
  static std::map<std::string, std::string> packed;
  if (!packed.contains(save)) {
    engine::WriteFileAtomically(work / "zelvik/Setting", save);
    Z_SDK::PackFolder(work, work.parent_path() / "packed.zip", {});
    packed[save] = engine::ReadWholeFile(work.parent_path() / "packed.zip");
    fs::remove_all(work);
    fs::remove(work.parent_path() / "packed.zip");
  }
  fs::create_directories(archive.parent_path());
  engine::WriteFileAtomically(archive, packed[save]);
}

bool IsZip(const std::string& name) { return name.ends_with(".zip"); }

/// What the store must leave as it is: every file but the zips in its folders, and the save.
Files NoZips(Files files) {
  std::erase_if(files, [](const auto& file) {
    return (file.first.starts_with("data/backups/") || file.first.starts_with("data/zip/")) &&
           IsZip(file.first);
  });
  return files;
}

/// A call that the store took names a plain zip file that lay right in the folder.
void CheckTaken(const std::string& method, const std::string& path, const fs::path& temp,
                const Files& before) {
  const char* folder = method == "BakArchiv"                                ? "data/zip"
                       : method == "DelArchiv" || method == "RecoverArchiv" ? "data/backups"
                                                                            : nullptr;
  if (!folder) return;
  const fs::path name = fs::path(path).lexically_normal().lexically_relative(temp);
  const auto file = before.find(name.string());
  if (name.parent_path() != folder || !IsZip(name.string()) || file == before.end() ||
      file->second.starts_with("-> ")) {
    Fail("The store took what is no backup: " + method + " " + name.string());
  }
}

/// What may change: the backups and the work folder, and the save by a restore of a backup.
Files Kept(Files files) {
  std::erase_if(files, [](const auto& file) {
    return file.first.starts_with("data/backups/") || file.first.starts_with("data/zip/") ||
           file.first == "data/zelvik/Setting";
  });
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Run run;
  const fs::path folder = run.data(), temp = folder.parent_path();
  MakeBackup(temp / "away/outside.zip", "away", temp / "work");
  MakeBackup(folder / "backups/kept.zip", "kept", temp / "work");
  MakeBackup(folder / "zip/new.zip", "new", temp / "work");
  // Zips by their bytes, beside the backups, whose names say they are none.
  MakeBackup(folder / "backups/kept", "kept", temp / "work");
  MakeBackup(folder / "zip/new", "new", temp / "work");
  fs::create_symlink(temp / "away/outside.zip", folder / "backups/link.zip");
  run.Write("zelvik/Setting", "live");
  run.Write("Setting.zip", "not a backup");
  run.Write("backups/notes", "not a backup either");
  host::RegisterBackupStore();
  const engine::NativeObjectPtr store = engine::Bridge::GetClass(Z_SDK::ArchiveUtil::javaClass);

  bool exited = false, failed = false;
  Z_SDK::ArchiveUtil::hooks().OnRecoverAfterCall = [&](const engine::Action&) { exited = true; };
  const engine::LogListener failures([&](engine::LogLevel, std::string_view line) {
    if (line.find("存档解压失败!") != std::string_view::npos) failed = true;
  });

  Files before = FilesIn(temp);
  int calls = 0;
  const std::string input = fuzz::Text(data, size);
  for (const std::string_view line : Zelvik::SplitAt(input, '\n')) {
    if (++calls > kMostCalls) break;
    const std::size_t space = line.find(' ');
    const std::string method(line.substr(0, space));
    const std::string path =
        folder.string() + "/" + std::string(space == std::string_view::npos ? "" : line.substr(space + 1));
    if (method == "Restore") {
      // As the list's row does, and until the game would end.
      exited = failed = false;
      Z_SDK::ArchiveUtil::RecoverArchiv(path);
      run.StepUntil([&] { return exited || failed; }, std::chrono::seconds(5));
      const std::string save = engine::ReadWholeFile(folder / "zelvik/Setting");
      if (save != "live" && save != "kept") Fail("A restore put back what is no backup: " + save);
      if (exited) return 0;
      if (!exists(temp / "away/outside.zip")) Fail("A restore took a file from outside");
      before = FilesIn(temp);
      continue;
    }
    try {
      store->Call(method, {path});
      CheckTaken(method, path, temp, before);
    } catch (const engine::NativeError&) {
      // A refusal, or a call of no method.
    }
    const Files now = FilesIn(temp);
    if (Kept(now) != Kept(before)) Fail("The store changed a file outside its folders: " + method);
    if (NoZips(now) != NoZips(before))
      Fail("The store changed a file of its folders that is no zip: " + method);
    if (now.at("data/zelvik/Setting") != "live") Fail("The store changed the save");
    if (!now.contains("data/backups/notes")) Fail("The store deleted what is no backup");
    before = now;
  }
  return 0;
}
