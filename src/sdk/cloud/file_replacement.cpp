#include "sdk/cloud/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/crypto/digest.h"
#include "core/namespaces.h"
#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

namespace Z_SDK {
namespace {

namespace fs = std::filesystem;

// The work folder holds the journal, the mark that the last move is done, and the trees "old" and "new", in
// which each entry lies at its path from the root. A new file stays staged in "new" while it is linked into
// place, so that the tree alone tells which files of the save are new.
fs::path Work(const fs::path& root) { return root / FileReplacement::kWorkFolder; }
fs::path Journal(const fs::path& root) { return Work(root) / "journal"; }
fs::path DoneMark(const fs::path& root) { return Work(root) / "done"; }
fs::path OldTree(const fs::path& root) { return Work(root) / "old"; }
fs::path NewTree(const fs::path& root) { return Work(root) / "new"; }
fs::path Old(const fs::path& root, const std::string& place) { return OldTree(root) / place; }
fs::path New(const fs::path& root, const std::string& place) { return NewTree(root) / place; }
// The same places, from the root.
const fs::path kWork = FileReplacement::kWorkFolder;
const fs::path kJournal = kWork / "journal";
const fs::path kOldTree = kWork / "old";
const fs::path kNewTree = kWork / "new";

// The journal ends with the SHA-256 of all before its end, so that damage shows. The form of the release
// before had none, and reads as damaged.
constexpr std::string_view kJournalHeader = "replacement 2\n";
constexpr std::string_view kJournalEnd = "end\t";
constexpr std::size_t kDigestLength = 64;
constexpr std::uintmax_t kLongestJournal = 64 << 20;
constexpr std::size_t kLongestName = 255;

/// The elements of a container, last first: `std::views::reverse`, which clang 14 cannot build.
template <class Container>
struct Backwards {
  const Container& elements;
  auto begin() const { return elements.rbegin(); }
  auto end() const { return elements.rend(); }
};
template <class Container>
Backwards<Container> Reversed(const Container& elements) {
  return {elements};
}

bool IsThere(const fs::path& path) { return exists(symlink_status(path)); }
bool IsRealFolder(const fs::path& path) { return is_directory(symlink_status(path)); }

/// Whether a path read back from the journal names something below the root, outside the work folder.
bool IsPlace(std::string_view place) {
  if (place.empty()) return false;
  bool first = true;
  for (const std::string_view name : SplitAt(place, '/')) {
    if (name.empty() || name == "." || name == ".." || name.size() > kLongestName) return false;
    if (std::exchange(first, false) && name == FileReplacement::kWorkFolder) return false;
  }
  return true;
}

/// Whether every folder that holds `place` below `base` is a real folder or missing, so that nothing done to
/// it reaches through a link.
bool IsReachedDirectly(const fs::path& base, const std::string& place) {
  fs::path folder = base;
  for (const fs::path& part : fs::path(place).parent_path()) {
    const fs::file_status status = symlink_status(folder /= part);
    if (!exists(status)) return true;
    if (!is_directory(status)) return false;
  }
  return true;
}

/// `base / place`, checked at the moment it is to be moved, made or linked: a link on the way or at the
/// place itself is damage, for nothing is done through a link, and none is taken into or out of the work
/// folder.
fs::path Direct(const fs::path& base, const std::string& place) {
  fs::path folder = base;
  for (const fs::path& part : fs::path(place).parent_path()) {
    if (is_symlink(symlink_status(folder /= part))) throw std::runtime_error(folder.string() + " is a link");
  }
  const fs::path path = base / place;
  if (is_symlink(symlink_status(path))) throw std::runtime_error(path.string() + " is a link");
  return path;
}

/// A replacement puts nothing but files and folders in the work folder, so anything else there is damage
/// that no start can undo: the old state is not all there to put back, or the new files can no longer be
/// told from the old ones by what they are. A pipe or a device put back would stall or flood whatever reads
/// the save. Nothing is followed or opened.
void CheckHoldsOnlyFilesAndFolders(const fs::path& tree) {
  if (!IsRealFolder(tree)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree)) {
    const fs::file_status status = entry.symlink_status();
    if (is_symlink(status)) throw std::runtime_error(entry.path().string() + " is a link");
    if (!is_regular_file(status) && !is_directory(status))
      throw std::runtime_error(entry.path().string() + " is neither a file nor a folder");
  }
}

/// Whether every file and folder that a plan puts in place is there as itself, reached without a link.
template <class Plan>
bool IsInPlace(const fs::path& root, const Plan& plan) {
  return std::ranges::all_of(plan.made,
                             [&](const std::string& place) {
                               return IsReachedDirectly(root, place) && IsRealFolder(root / place);
                             }) &&
         std::ranges::all_of(plan.news, [&](const auto& news) {
           return IsReachedDirectly(root, news.first) && is_regular_file(symlink_status(root / news.first));
         });
}

/// The same file under both names, without following links.
bool IsSameFile(const fs::path& one, const fs::path& other) {
  struct stat first {};
  struct stat second {};
  return lstat(one.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

[[noreturn]] void ThrowErrno(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

using engine::FileDescriptor;

/// The real folder `name` in the held folder `folder`, held; `path` is where it lies.
FileDescriptor Enter(int folder, const fs::path& name, const fs::path& path) {
  FileDescriptor entered(openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (*entered < 0 && (errno == ENOTDIR || errno == ELOOP))
    throw std::runtime_error(path.string() + " is not a real folder");
  if (*entered < 0) ThrowErrno(path);
  return entered;
}

/// The folder `place` below `root`, held, and reached part by part without following a link, so that what is
/// done in it stays there however its path is changed meanwhile. With `make`, the folders on the way that
/// are missing are made.
FileDescriptor OpenFolder(const fs::path& root, const fs::path& place, bool make = false) {
  FileDescriptor folder(open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (*folder < 0) ThrowErrno(root);
  fs::path reached = root;
  for (const fs::path& part : place) {
    reached /= part;
    if (make && mkdirat(*folder, part.c_str(), 0777) != 0 && errno != EEXIST) ThrowErrno(reached);
    folder = Enter(*folder, part, reached);
  }
  return folder;
}

/// The names in the held folder `folder`, which lies at `path`.
std::set<std::string> NamesIn(int folder, const fs::path& path) {
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) ThrowErrno(path);
  DIR* const entries = fdopendir(listed);
  if (entries == nullptr) {
    close(listed);
    ThrowErrno(path);
  }
  std::set<std::string> names;
  while (const dirent* entry = readdir(entries)) {
    if (std::string_view name = entry->d_name; name != "." && name != "..") names.emplace(name);
  }
  closedir(entries);
  return names;
}

/// Removes the entry `name` of the held folder `folder`, which lies at `path`, with all it holds. A link goes
/// as a link.
void RemoveAllIn(int folder, const std::string& name, const fs::path& path) {
  struct stat entry {};
  if (fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    ThrowErrno(path / name);
  }
  if (S_ISDIR(entry.st_mode)) {
    const FileDescriptor inside = Enter(folder, name, path / name);
    for (const std::string& inner : NamesIn(*inside, path / name)) RemoveAllIn(*inside, inner, path / name);
  }
  if (unlinkat(folder, name.c_str(), S_ISDIR(entry.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
    ThrowErrno(path / name);
}

/// Removes `place` below `root`, if it is there, with all it holds, reached as `OpenFolder` reaches it.
/// Nothing is done where a link leads.
void RemoveAll(const fs::path& root, const fs::path& place) {
  if (!IsThere(root / place)) return;
  RemoveAllIn(*OpenFolder(root, place.parent_path()), place.filename(), root / place.parent_path());
}

/// Moves the entry `from` below `root` to `to`, and then looks at what arrived, before anything may read it.
/// A link, or anything but a file or a folder of files and folders, goes back where it came from, and the
/// move fails: looked at only before, the entry could be swapped for a link in between. No link on the way to
/// either place is followed.
void Move(const fs::path& root, const fs::path& from, const fs::path& to) {
  const FileDescriptor source = OpenFolder(root, from.parent_path()),
                       target = OpenFolder(root, to.parent_path());
  const std::string leaving = from.filename(), arriving = to.filename();
  if (renameat(*source, leaving.c_str(), *target, arriving.c_str()) != 0) ThrowErrno(root / from);
  struct stat arrived {};
  if (fstatat(*target, arriving.c_str(), &arrived, AT_SYMLINK_NOFOLLOW) != 0) ThrowErrno(root / to);
  std::string damage;
  if (S_ISLNK(arrived.st_mode)) {
    damage = " is a link";
  } else if (!S_ISREG(arrived.st_mode) && !S_ISDIR(arrived.st_mode)) {
    damage = " is neither a file nor a folder";
  } else if (S_ISDIR(arrived.st_mode)) {
    try {
      CheckHoldsOnlyFilesAndFolders(root / to);
    } catch (const std::exception&) {
      damage = " holds what is neither a file nor a folder";
    }
  }
  if (damage.empty()) return;
  if (renameat(*target, arriving.c_str(), *source, leaving.c_str()) != 0) ThrowErrno(root / to);
  throw std::runtime_error((root / from).string() + damage);
}

/// Links the staged file `from` below `root` at `to`, or moves it where the file system has no links, and
/// looks at what arrived as `Move` does: what is not a file goes again.
void LinkOrMove(const fs::path& root, const fs::path& from, const fs::path& to) {
  const FileDescriptor source = OpenFolder(root, from.parent_path()),
                       target = OpenFolder(root, to.parent_path());
  const std::string leaving = from.filename(), arriving = to.filename();
  // Moved where the file system has no links; only the journal then tells that the file is new.
  if (linkat(*source, leaving.c_str(), *target, arriving.c_str(), 0) != 0) return Move(root, from, to);
  struct stat arrived {};
  if (fstatat(*target, arriving.c_str(), &arrived, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(arrived.st_mode))
    return;
  unlinkat(*target, arriving.c_str(), 0);
  throw std::runtime_error((root / from).string() + " is not a file");
}

/// Removes the file `place` below `root`, reached as `OpenFolder` reaches it.
void RemoveFile(const fs::path& root, const fs::path& place) {
  if (unlinkat(*OpenFolder(root, place.parent_path()), place.filename().c_str(), 0) != 0 && errno != ENOENT)
    ThrowErrno(root / place);
}

/// Makes a file's bytes, or a folder's entries, durable. A path that is not there, also one that goes on
/// below a file, has nothing to keep.
void Sync(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)) return;  // nor a link
  if (descriptor < 0) ThrowErrno(path);
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  if (!synced) ThrowErrno(path);
}

/// Written and renamed into place, so that it is whole or missing, and durable with its name.
void WriteDurably(const fs::path& file, std::string_view bytes) {
  engine::WriteFileAtomically(file, bytes);
  Sync(file);
  Sync(file.parent_path());
}

/// Makes durable the entries of every folder that holds a place of the plan, in the save and in the work
/// folder.
template <class Plan>
void SyncFolders(const fs::path& root, const Plan& plan) {
  std::set<fs::path> folders{root, Work(root), OldTree(root), NewTree(root)};
  const auto add = [&](const std::string& place) {
    fs::path folder;
    for (const fs::path& part : fs::path(place).parent_path()) {
      folder /= part;
      for (const fs::path& base : {root, OldTree(root), NewTree(root)}) folders.insert(base / folder);
    }
  };
  std::ranges::for_each(plan.old, add);
  std::ranges::for_each(plan.made, add);
  for (const auto& [place, source] : plan.news) add(place);
  std::ranges::for_each(folders, Sync);
}

// A record is a kind, a tab and a path, ended by a NUL, which no path holds.
template <class Plan>
std::string Encode(const Plan& plan) {
  std::string journal(kJournalHeader);
  const auto add = [&](std::string_view kind, const std::string& place) {
    journal.append(kind).append("\t").append(place).push_back('\0');
  };
  for (const std::string& place : plan.old) add("old", place);
  for (const std::string& place : plan.made) add("made", place);
  for (const auto& [place, source] : plan.news) add("new", place);
  const std::string digest = Zelvik::Sha256Hex(journal);
  journal.append(kJournalEnd).append(digest).push_back('\0');
  return journal;
}

/// The plan of a whole journal, or nothing when any of it is damaged: a record that names a place outside
/// the root is damage too.
template <class Plan>
std::optional<Plan> Decode(std::string_view journal) {
  const std::size_t endLength = kJournalEnd.size() + kDigestLength + 1;
  if (!journal.starts_with(kJournalHeader) || journal.size() < kJournalHeader.size() + endLength)
    return std::nullopt;
  const std::string_view body = journal.substr(0, journal.size() - endLength);
  const std::string_view end = journal.substr(body.size());
  if (end != std::string(kJournalEnd) + Zelvik::Sha256Hex(body) + '\0') return std::nullopt;
  std::string_view records = body.substr(kJournalHeader.size());
  if (!records.empty() && !records.ends_with('\0')) return std::nullopt;
  records.remove_suffix(records.empty() ? 0 : 1);

  Plan plan;
  for (const std::string_view text : SplitAt(records, '\0')) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos || !IsPlace(text.substr(tab + 1))) return std::nullopt;
    const std::string place(text.substr(tab + 1));
    const std::string_view kind = text.substr(0, tab);
    if (kind == "old") {
      plan.old.push_back(place);
    } else if (kind == "made") {
      plan.made.push_back(place);
    } else if (kind == "new") {
      plan.news.emplace(place, fs::path());
    } else {
      return std::nullopt;
    }
  }
  return plan;
}

/// Nothing when the journal is missing, or is not a whole journal of this form.
template <class Plan>
std::optional<Plan> ReadJournal(const fs::path& root) {
  const fs::path file = Journal(root);
  std::error_code unreadable;
  if (!is_regular_file(symlink_status(file, unreadable)) || file_size(file, unreadable) > kLongestJournal ||
      unreadable)
    return std::nullopt;
  try {
    return Decode<Plan>(engine::ReadWholeFile(file));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// What the work folder itself tells when the journal does not: the files staged there are the new ones.
/// Which folders were made it cannot tell, so they stay, empty.
template <class Plan>
Plan PlanOfStaged(const fs::path& root) {
  Plan plan;
  if (!IsRealFolder(NewTree(root))) return plan;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(NewTree(root))) {
    if (!is_directory(entry.symlink_status()))
      plan.news.emplace(entry.path().lexically_relative(NewTree(root)).string(), fs::path());
  }
  return plan;
}

/// Puts each entry below `from` back at its place below `to`, both below `root`, over what is there: into a
/// folder that is there as well, and in place of anything else. Only real folders are entered, on both sides.
void PutBack(const fs::path& root, const fs::path& from, const fs::path& to) {
  const FileDescriptor folder = OpenFolder(root, from);
  for (const std::string& name : NamesIn(*folder, root / from)) {
    const fs::path entry = from / name, place = to / name;
    const fs::file_status status = symlink_status(root / entry), there = symlink_status(root / place);
    if (is_symlink(status)) throw std::runtime_error((root / entry).string() + " is a link");
    if (is_directory(status) && is_directory(there)) {
      PutBack(root, entry, place);
      if (unlinkat(*folder, name.c_str(), AT_REMOVEDIR) != 0) ThrowErrno(root / entry);
      continue;
    }
    RemoveAll(root, place);
    Move(root, entry, place);
  }
  Sync(root / to);
  Sync(root / from);
}

/// Whether the old tree holds an entry at `place`, or the real folder that holds it below the tree's top: the
/// old save's own entry there lies aside, and what the save holds in its place came with a restore.
bool IsAside(const fs::path& root, const std::string& place) {
  if (!IsReachedDirectly(OldTree(root), place)) return false;
  return IsThere(Old(root, place)) ||
         (fs::path(place).has_parent_path() && IsRealFolder(Old(root, place).parent_path()));
}

/// Throws, before anything changes, when a folder that putting the old state back changes, lists or drops may
/// not be written or read: the work folder and all below it, which go at the end; in the save, the folder
/// where each place of the plan or of the old tree is removed, made or put back, and every folder of an entry
/// that the old one replaces whole. So a put-back that cannot finish leaves every file as it was.
template <class Plan>
void CheckUndoable(const fs::path& root, const Plan& plan) {
  std::set<fs::path> folders;
  const auto addTree = [&](const fs::path& top) {
    folders.insert(top);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
      if (is_directory(entry.symlink_status())) folders.insert(entry.path());
  };
  addTree(Work(root));
  std::set<std::string> places(plan.old.begin(), plan.old.end());
  places.insert(plan.made.begin(), plan.made.end());
  for (const auto& [place, source] : plan.news) places.insert(place);
  if (IsRealFolder(OldTree(root))) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(OldTree(root)))
      places.insert(entry.path().lexically_relative(OldTree(root)).string());
  }
  for (const std::string& place : places) {
    fs::path folder = root;
    for (const fs::path& part : fs::path(place).parent_path()) {
      if (!IsRealFolder(folder / part)) break;
      folder /= part;
    }
    folders.insert(folder);
    const bool whole = std::ranges::count(plan.old, place) > 0 || !IsRealFolder(Old(root, place));
    if (whole && IsThere(Old(root, place)) && IsReachedDirectly(root, place) && IsRealFolder(root / place))
      addTree(root / place);
  }
  for (const fs::path& folder : folders) {
    if (faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) ThrowErrno(folder);
  }
}

/// Drops what a finished replacement left. The staged links go aside first, in one step: with them a damaged
/// journal would take new files out again, and without them a start knows that this had begun.
void Finish(const fs::path& root) {
  const FileDescriptor work = OpenFolder(root, kWork);
  if (IsThere(NewTree(root)) && renameat(*work, "new", *work, "dropped") != 0) ThrowErrno(NewTree(root));
  Sync(Work(root));
  RemoveAll(root, kOldTree);
  Sync(Work(root));
  RemoveAll(root, kJournal);
  RemoveAll(root, kWork);
}

/// Puts the old state back, from any point after the work folder was made. It may be stopped and run again.
/// A whole journal tells exactly which files are new, also those that were moved rather than linked; those
/// are taken back to where they were staged, which is how a second run knows they are out of the way.
/// Without it, a new file is one that is the same file as one staged.
template <class Plan>
void Undo(const fs::path& root, const Plan& plan, bool whole) {
  CheckUndoable(root, plan);
  std::vector<std::string> kept;
  for (const auto& [place, source] : Reversed(plan.news)) {
    const fs::path staged = Direct(NewTree(root), place);
    // A link in the save is not followed; the old entry that it stands in for replaces it below.
    if (!IsReachedDirectly(root, place) || !IsReachedDirectly(NewTree(root), place)) continue;
    if (IsSameFile(staged, root / place)) {
      // Without a whole journal, only an old entry aside tells that the restore put this one here.
      if (whole || IsAside(root, place)) {
        RemoveFile(root, place);
      } else {
        kept.push_back(place);
      }
    } else if (whole && !IsThere(staged) && is_regular_file(symlink_status(root / place))) {
      OpenFolder(root, (kNewTree / place).parent_path(), /*make=*/true);
      Move(root, place, kNewTree / place);
    }
  }
  if (!kept.empty())
    LogWarning("Kept " + std::to_string(kept.size()) + " files below " + root.string() +
               " that are staged as new but have no old file aside, such as " + kept.back());
  for (const std::string& place : Reversed(plan.made)) {
    if (!IsReachedDirectly(root, place) || !IsRealFolder(root / place)) continue;
    const fs::path made(place);
    // Unless it holds more.
    unlinkat(*OpenFolder(root, made.parent_path()), made.filename().c_str(), AT_REMOVEDIR);
  }
  // An entry that the whole journal names takes its place whole; the rest of the old tree is merged.
  for (const std::string& place : Reversed(plan.old)) {
    const fs::path old = Direct(OldTree(root), place);
    if (!IsThere(old) || !IsReachedDirectly(root, place) || !IsReachedDirectly(OldTree(root), place))
      continue;
    RemoveAll(root, place);
    OpenFolder(root, fs::path(place).parent_path(), /*make=*/true);
    Move(root, kOldTree / place, place);
  }
  RemoveAll(root, kOldTree / kWork);  // never ours to put back
  if (IsThere(OldTree(root))) PutBack(root, kOldTree, fs::path());
  SyncFolders(root, plan);
  // Nothing is undone twice once the journal is gone; what is staged is only a copy of what was restored.
  RemoveAll(root, kJournal);
  Sync(Work(root));
  RemoveAll(root, kWork);
}

}  // namespace

FileReplacement::FileReplacement(fs::path root) : root_(std::move(root)) {}

std::string FileReplacement::Relative(const fs::path& place) const {
  const fs::path relative = place.lexically_normal().lexically_relative(root_.lexically_normal());
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == kWorkFolder)
    throw std::logic_error(place.string() + " is outside " + root_.string());
  return relative == "." ? std::string() : relative.string();
}

bool FileReplacement::IsGone(const std::string& place) const {
  return std::ranges::any_of(
      plan_.old, [&](const std::string& old) { return place == old || place.starts_with(old + "/"); });
}

bool FileReplacement::IsFolder(const std::string& place) const {
  if (std::ranges::count(plan_.made, place) > 0) return true;
  return !IsGone(place) && !plan_.news.contains(place) && is_directory(symlink_status(root_ / place));
}

bool FileReplacement::Exists(const std::string& place) const {
  return IsFolder(place) || plan_.news.contains(place) || (!IsGone(place) && IsThere(root_ / place));
}

void FileReplacement::Empty(const fs::path& folder) {
  if (!plan_.news.empty()) throw std::logic_error("a folder is emptied after files were copied");
  const std::string place = Relative(folder);
  if (!IsFolder(place) || std::ranges::count(plan_.made, place) > 0) return;
  std::set<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / place))
    entries.insert((fs::path(place) / entry.path().filename()).string());
  std::ranges::copy_if(entries, std::back_inserter(plan_.old),
                       [&](const std::string& entry) { return !IsGone(entry); });
}

void FileReplacement::CopyInto(const fs::path& source, const fs::path& folder) {
  MakeFolder(Relative(folder));
  std::set<fs::path> entries{fs::directory_iterator(source), fs::directory_iterator()};
  for (const fs::path& entry : entries) {
    const fs::path target = folder / entry.filename();
    const fs::file_status status = symlink_status(entry);
    if (is_directory(status)) {
      CopyInto(entry, target);
      continue;
    }
    if (!is_regular_file(status)) continue;
    const std::string place = Relative(target);
    if (IsFolder(place)) throw std::runtime_error(target.string() + " is a folder");
    if (Exists(place) && !plan_.news.contains(place)) plan_.old.push_back(place);
    plan_.news[place] = entry;
  }
}

void FileReplacement::MakeFolder(const std::string& folder) {
  if (folder.empty() || IsFolder(folder)) return;
  if (Exists(folder)) throw std::runtime_error((root_ / folder).string() + " is not a folder");
  MakeFolder(fs::path(folder).parent_path());
  plan_.made.push_back(folder);
}

std::vector<fs::path> FileReplacement::Commit() {
  const fs::path work = Work(root_);
  Recover(root_);
  if (IsThere(work)) throw std::runtime_error(work.string() + " is in the way");
  try {
    for (const auto& [place, source] : plan_.news) {
      create_directories(New(root_, place).parent_path());
      const fs::path staged = Direct(NewTree(root_), place);
      // The new files are most often about to be thrown away where they are, and are durable already.
      std::error_code elsewhere;
      create_hard_link(source, staged, elsewhere);
      if (elsewhere) copy_file(source, staged);
      Sync(staged);
    }
    for (const fs::path& tree : {OldTree(root_), NewTree(root_)}) create_directories(tree);
    SyncFolders(root_, plan_);
    WriteDurably(Journal(root_), Encode(plan_));
  } catch (const std::exception&) {
    std::error_code leftBehind;
    remove_all(work, leftBehind);
    throw;
  }

  try {
    // What is in the save now, not what it held when the plan was made, decides: a link there is refused.
    for (const std::string& place : plan_.old) {
      Direct(root_, place);  // so that a link there is refused before anything moves
      OpenFolder(root_, (kOldTree / place).parent_path(), /*make=*/true);
      Move(root_, place, kOldTree / place);
    }
    for (const std::string& place : plan_.made) OpenFolder(root_, place, /*make=*/true);
    for (const auto& [place, source] : plan_.news) {
      Direct(NewTree(root_), place);
      Direct(root_, place);
      LinkOrMove(root_, kNewTree / place, place);
    }
    SyncFolders(root_, plan_);
    WriteDurably(DoneMark(root_), "");
  } catch (const std::exception&) {
    Guarded([&] { Undo(root_, plan_, /*whole=*/true); });
    throw;
  }
  Guarded([&] { Finish(root_); });

  std::vector<fs::path> written;
  for (const auto& [place, source] : plan_.news) written.push_back(root_ / place);
  plan_ = {};
  return written;
}

void FileReplacement::Recover(const fs::path& root) {
  if (!IsThere(Work(root))) return;
  for (const fs::path& folder : {Work(root), OldTree(root), NewTree(root)}) {
    if (IsThere(folder) && !IsRealFolder(folder))
      throw std::runtime_error(folder.string() + " is not a real folder");
  }
  const std::string below = " replacement of files below " + root.string();
  const std::optional<Plan> plan = ReadJournal<Plan>(root);
  // Finished forward only once all is moved, and when the finishing had begun or the journal is whole and
  // all it put in place is there as itself. Until the finishing begins the old state can still come back.
  if (IsThere(DoneMark(root)) && (!IsThere(NewTree(root)) || (plan && IsInPlace(root, *plan)))) {
    Finish(root);
    LogInfo("An interrupted" + below + " was finished");
    return;
  }
  if (plan && IsThere(DoneMark(root)))
    LogWarning("Not all that an interrupted" + below + " put in place is there");
  // Before anything changes, so that a start that cannot put the old state back leaves every file as it was.
  // Finishing only drops the work folder, which follows no link.
  CheckHoldsOnlyFilesAndFolders(OldTree(root));
  CheckHoldsOnlyFilesAndFolders(NewTree(root));
  // Whatever the journal says or does not say, what lies aside is the old state.
  if (!plan && IsThere(Journal(root))) LogWarning("The journal of an interrupted" + below + " is damaged");
  Undo(root, plan ? *plan : PlanOfStaged<Plan>(root), plan.has_value());
  LogInfo("An interrupted" + below + " was undone");
}

}  // namespace Z_SDK
