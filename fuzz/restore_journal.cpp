// The work folder that a restore cut short leaves, read at the next start: its journal, whole, cut or
// garbled, the mark that all was moved, and entries of every kind in the save, in its old and new trees and
// in place of the work folder itself, over a save whose old files lie aside. Nothing outside the data folder
// changes; the save ends wholly old or wholly new with no link, pipe or device taken into it, or the start
// stops and keeps every file.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/crypto/digest.h"
#include "core/text/conversions.h"
#include "fuzz/fuzz_run.h"
#include "sdk/cloud/file_replacement.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "replacement 2\n";
constexpr std::size_t kMostEntries = 16;
constexpr std::ptrdiff_t kDeepest = 6;
constexpr std::string_view kKinds = "fdhioOxpcr";  // see `Make`

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// What an entry is, told without following it or opening it: a file by its bytes, a link by where it leads.
std::string Kind(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "missing";
  if (S_ISREG(status.st_mode)) return "file " + Read(path);
  if (S_ISDIR(status.st_mode)) return "folder";
  if (S_ISLNK(status.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISFIFO(status.st_mode)) return "pipe";
  return "device";
}

/// Every entry below `folder`, by its path from there, with its kind.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    listing.emplace(entry.path().lexically_relative(folder).string(), Kind(entry.path()));
  return listing;
}

/// The files below `folder`, each by its device and inode, which a move keeps.
std::set<std::pair<dev_t, ino_t>> Files(const fs::path& folder) {
  std::set<std::pair<dev_t, ino_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
      files.emplace(status.st_dev, status.st_ino);
  }
  return files;
}

/// A path below the data folder that the input names: relative, without `.` or `..`, and not too deep.
std::optional<fs::path> Place(std::string_view text) {
  const fs::path place(text);
  if (text.empty() || text.find('\0') != text.npos || place.is_absolute() ||
      std::distance(place.begin(), place.end()) > kDeepest)
    return std::nullopt;
  for (const fs::path& name : place) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
  }
  return place;
}

/// Makes the folders on the way to `path` below `root` where they are missing, and says whether every one is
/// a real folder, so that nothing is made through a link.
bool MakeWayTo(const fs::path& root, const fs::path& place) {
  fs::path folder = root;
  for (const fs::path& name : place.parent_path()) {
    folder /= name;
    const fs::file_status status = fs::symlink_status(folder);
    if (!fs::exists(status))
      fs::create_directory(folder);
    else if (!fs::is_directory(status))
      return false;
  }
  return true;
}

/// The save file that an entry of the old or the new tree stands for.
fs::path SaveFileOf(const fs::path& place) {
  const std::string text = place.string();
  for (const std::string_view tree : {".replacement/old/", ".replacement/new/"}) {
    if (text.starts_with(tree)) return text.substr(tree.size());
  }
  return place;
}

/// One line of the input: a kind and a path below the data folder. `f` a file, `d` a folder, `h` a hard link
/// to the save file it stands for, `i` a link to a save file, `o` a link to a file outside, `O` one to a
/// folder outside, `x` a link that leads nowhere, `p` a pipe, `c` a device, `r` nothing, whatever was there.
void Make(char kind, const fs::path& place, const fs::path& root, const fs::path& outside) {
  const fs::path path = root / place;
  if (!MakeWayTo(root, place)) return;
  if (kind == 'h' && !fs::is_regular_file(fs::symlink_status(root / SaveFileOf(place)))) return;
  fs::remove_all(path);  // a link goes, not what it leads to
  std::error_code refused;
  switch (kind) {
    case 'f': Write(path, "planted"); break;
    case 'd': fs::create_directory(path); break;
    case 'h': fs::create_hard_link(root / SaveFileOf(place), path, refused); break;
    case 'i': fs::create_symlink(root / "Setting", path); break;
    case 'o': fs::create_symlink(outside / "Setting", path); break;
    case 'O': fs::create_directory_symlink(outside / "zelvik", path); break;
    case 'x': fs::create_symlink(root / "missing", path); break;
    case 'p': mkfifo(path.c_str(), 0600); break;
    case 'c': mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)); break;
    default: break;
  }
}

/// The save files that each state holds: the old, put aside, and the new, in place.
constexpr std::array kTracked = {"Setting", "zelvik/zelvik.data", "GameTips"};
constexpr std::array kOldState = {"file old", "file old", "file old"};
constexpr std::array kNewState = {"file new", "file new", "missing"};

/// Whether an entry made by the input lies at, above or inside a tracked save file, in the save or in either
/// tree: then that file's outcome is not the work folder's alone.
bool Touches(const fs::path& place, const std::string& tracked) {
  const std::string entry = place.string();
  for (const std::string base : {"", ".replacement/old/", ".replacement/new/"}) {
    const std::string file = base + tracked;
    if (file == entry || file.starts_with(entry + "/") || entry.starts_with(file + "/")) return true;
  }
  return false;
}

[[noreturn]] void Fail(std::string_view what) {
  std::cerr << what << "\n";
  std::abort();
}

}  // namespace

// The first byte chooses: 1, the journal is sealed with its checksum, so that its records are read; 2, the
// mark that all was moved is there; 4, the new files are still staged. Then come the entries to make, a line
// each (see `Make`), up to an empty line, and after it the journal, after its header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::pair<char, fs::path>> entries;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) break;
    const bool known = kKinds.find(line[0]) != kKinds.npos;
    if (const auto place = Place(line.substr(1)); known && place && entries.size() < kMostEntries)
      entries.emplace_back(line[0], *place);
  }

  const TempFolder temp;
  const fs::path root = temp / "data", work = root / Z_SDK::FileReplacement::kWorkFolder,
                 outside = temp / "outside";
  Write(outside / "Setting", "outside");
  Write(outside / "zelvik/zelvik.data", "outside");
  for (const fs::path& folder : {root, work / "old"}) {
    Write(folder / "Setting", folder == root ? "new" : "old");
    Write(folder / "zelvik/zelvik.data", folder == root ? "new" : "old");
  }
  Write(work / "old/GameTips", "old");
  if (choice & 4) {
    fs::create_directories(work / "new/zelvik");
    fs::create_hard_link(root / "Setting", work / "new/Setting");
    fs::create_hard_link(root / "zelvik/zelvik.data", work / "new/zelvik/zelvik.data");
  }
  if (choice & 2) Write(work / "done", "");
  // The checksum is of all that comes before the end, as the reader checks it.
  std::string journal = std::string(kHeader).append(rest);
  if (choice & 1) {
    const std::string digest = Zelvik::Sha256Hex(journal);
    journal.append("end\t").append(digest).push_back('\0');
  }
  Write(work / "journal", (choice & 1) ? std::string_view(journal) : rest);
  for (const auto& [kind, place] : entries) Make(kind, place, root, outside);

  const auto outsideBefore = Listing(outside);
  const auto before = Listing(root);
  const auto filesBefore = Files(root);
  bool stopped = false;
  try {
    Z_SDK::FileReplacement::Recover(root);
  } catch (const std::exception&) {
    stopped = true;  // the game stops and names the folder
  }

  if (Listing(outside) != outsideBefore || std::distance(fs::directory_iterator(temp.path()), {}) != 2)
    Fail("The start changed what lies outside the data folder");
  if (stopped) {
    if (!std::ranges::includes(Files(root), filesBefore)) Fail("A start that stopped lost a file");
    return 0;
  }
  if (fs::exists(fs::symlink_status(work))) Fail("A start that went on left the work folder");
  // Only what was planted in the save itself may be there as other than a file or a folder.
  for (const auto& [place, kind] : Listing(root)) {
    const bool odd = !kind.starts_with("file ") && kind != "folder";
    if (odd && (!before.contains(place) || before.at(place) != kind))
      Fail("A start took " + kind + " into the save at " + place);
  }
  bool wholeOld = true, wholeNew = true;
  for (std::size_t index = 0; index < kTracked.size(); ++index) {
    const std::string tracked = kTracked.at(index);
    if (std::ranges::any_of(entries, [&](const auto& entry) { return Touches(entry.second, tracked); }))
      continue;
    const std::string now = Kind(root / tracked);
    wholeOld = wholeOld && now == kOldState.at(index);
    wholeNew = wholeNew && now == kNewState.at(index);
  }
  if (!wholeOld && !wholeNew) Fail("The save is neither wholly old nor wholly new");
  // A restore whose staged files are still there is finished only with all that its whole journal puts in
  // place there as itself. Without them, the finishing had begun.
  const bool finished =
      before.contains(".replacement/new") && Kind(root / "GameTips") == "missing" &&
      std::ranges::none_of(entries, [](const auto& entry) { return Touches(entry.second, "GameTips"); });
  if (!(choice & 1) || !finished) return 0;
  for (const std::string_view record : Zelvik::SplitAt(rest, '\0')) {
    const auto place = record.starts_with("new\t") ? Place(record.substr(4)) : std::nullopt;
    if (!place) continue;
    fs::path folder = root;
    for (const fs::path& name : place->parent_path()) {
      if (!fs::is_directory(fs::symlink_status(folder /= name)))
        Fail("A start finished through a link at " + folder.string());
    }
    if (!Kind(root / *place).starts_with("file ")) Fail("A start finished without " + place->string());
  }
  return 0;
}
