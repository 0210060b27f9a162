// A cloud save as it is downloaded, unpacked and put in place of the save, with the cloud started as the game
// starts it. The archive is first unpacked alone, which writes nothing but its folder and tells what it
// holds; then it is restored: wholly, or refused with the save as it was; and nothing is left outside the
// save.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "fuzz/fuzz_run.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/cos_zip_util.h"
#include "sdk/cloud/save_paths.h"

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;

[[noreturn]] void Fail(std::string_view what) {
  std::cerr << what << "\n";
  std::abort();
}

std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Every entry below `folder` but those below `except`, by its path from there: a file by its bytes, a folder
/// as "/", and anything else by what it is, told without following it.
Entries Listing(const fs::path& folder, const fs::path& except = {}) {
  Entries listing;
  if (!fs::exists(fs::symlink_status(folder))) return listing;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
       ++entry) {
    const std::string name = entry->path().lexically_relative(folder).string();
    if (!except.empty() && entry->path() == except) {
      entry.disable_recursion_pending();
      continue;
    }
    const fs::file_status status = entry->symlink_status();
    listing[name] = fs::is_regular_file(status) ? "file " + Read(entry->path())
                    : fs::is_directory(status)  ? "/"
                    : fs::is_symlink(status)    ? "link to " + fs::read_symlink(entry->path()).string()
                                                : "other";
  }
  return listing;
}

/// `UnZipData`'s answer: empty when it restored.
std::optional<std::string> UnZip(fuzz::Run& run, bool restore) {
  std::optional<std::string> failure;
  Z_SDK::CosZipUtil::UnZipData(
      [&](bool ok, const std::string& text) { failure = ok ? "" : "failed: " + text; }, restore);
  if (!run.StepUntil([&] { return failure.has_value(); })) Fail("The restore did not answer");
  return failure->empty() ? std::nullopt : failure;
}

}  // namespace

// The first byte chooses the save that the archive is restored over: 1, the service layer has its folder,
// which the archive then stands for; 2, a folder that a restore empties there is a link to one outside; 4,
// "Setting" there is a link to a file outside; 8, an earlier backup lies in "Backup". The rest is the
// archive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  fuzz::Run run;
  const fs::path root = run.data(), outside = root.parent_path() / "outside", service = root / "zelvik";
  fs::create_directories(outside / "data");
  std::ofstream(outside / "Setting") << "outside";
  std::ofstream(outside / "data/kept") << "outside";
  run.Write("Setting", "\xEF\xBB\xBF{\"Collect1\":\"1\"}");
  run.Write("preferences.json", R"({"Mission": 3})");
  if (choice & 1) {
    run.Write("zelvik/Setting", "old");
    run.Write("zelvik/data/Collect", "old");
    run.Write("zelvik/db/data.db", "old");
  } else {
    fs::remove_all(service);
  }
  const fs::path save = (choice & 1) ? service : root;
  if (choice & 2) {
    fs::remove_all(save / "data");
    fs::create_directory_symlink(outside / "data", save / "data");
  }
  if (choice & 4) {
    fs::remove(save / "Setting");
    fs::create_symlink(outside / "Setting", save / "Setting");
  }
  if (choice & 8) run.Write("Backup/old.zip", "old");
  const fs::path cloud = Z_SDK::CosConst::path(), unpacked = Z_SDK::SavePaths::CloudUnpackFolder();
  run.Write(fs::relative(Z_SDK::CosConst::downlocalDir() / Z_SDK::CosConst::localFileName, root),
            fuzz::Text(data + 1, size - 1));
  Z_SDK::CosMgr::Instance().Init(Z_SDK::CosMgr::CosProjectName::other);

  const Entries outsideBefore = Listing(outside), before = Listing(root, cloud), cloudBefore = Listing(cloud);
  // Unpacked alone, the archive writes nothing but the folder it is unpacked into.
  const bool unpacks = !UnZip(run, /*restore=*/false);
  const Entries archive = Listing(unpacked);
  if (Listing(root, cloud) != before || Listing(outside) != outsideBefore)
    Fail("Unpacking the archive wrote outside its folder");

  const bool restored = !UnZip(run, /*restore=*/true);
  if (Listing(outside) != outsideBefore || std::distance(fs::directory_iterator(root.parent_path()), {}) != 2)
    Fail("The restore changed what lies outside the save");
  if (Listing(cloud) != cloudBefore || fs::exists(fs::symlink_status(root / ".replacement")))
    Fail("The restore left its unpacked files or its work folder behind");
  Entries after = Listing(root, cloud);
  if (!restored) {
    if (after != before) Fail("A refused restore changed the save");
    return 0;
  }
  if (!unpacks) Fail("An archive that does not unpack was restored");
  // Restored: what the archive holds lies in the save, over what was there, in place of the folders that a
  // restore empties.
  Entries expected;
  const std::string below = save == root ? "" : "zelvik/";
  for (const auto& entry : before) {
    const std::string& name = entry.first;
    const auto isBelow = [&](const std::string& folder) {
      return archive.contains(folder) && archive.at(folder) == "/" && name.starts_with(below + folder + "/");
    };
    const bool emptied = name.starts_with("Backup/") || isBelow("data") || isBelow("db");
    if (!emptied) expected.insert(entry);
  }
  for (const auto& [name, kind] : archive) expected[below + name] = kind;
  // The game reads the restored files again, and sets a damaged one aside beside its place.
  for (auto entry = after.begin(); entry != after.end();) {
    const std::string name = entry->first;
    const std::size_t mark = name.rfind(".damaged");
    const std::string place = name.substr(0, mark);
    if (mark == std::string::npos || after.contains(place) || !expected.contains(place)) {
      ++entry;
      continue;
    }
    after[place] = entry->second;
    entry = after.erase(entry);
  }
  for (const auto& [name, kind] : expected) {
    if (!after.contains(name) || after.at(name) != kind)
      Fail("The restore did not put " + name + " in place: " + kind + " / " +
           (after.contains(name) ? after.at(name) : "none"));
  }
  for (const auto& [name, kind] : after) {
    if (!expected.contains(name)) Fail("The restore left " + name + " in the save");
  }
  return 0;
}
