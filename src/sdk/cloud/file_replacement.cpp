#include "sdk/cloud/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>
#include <stdexcept>
#include <system_error>

#include "core/namespaces.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace Z_SDK {
namespace {

namespace fs = std::filesystem;

// The work folder holds the journal, the mark that the last move is done, and the trees "old" and "new", in
// which each entry lies at its path from the root.
fs::path Work(const fs::path& root) { return root / FileReplacement::kWorkFolder; }
fs::path Journal(const fs::path& root) { return Work(root) / "journal"; }
fs::path DoneMark(const fs::path& root) { return Work(root) / "done"; }
fs::path Old(const fs::path& root, const std::string& place) { return Work(root) / "old" / place; }
fs::path New(const fs::path& root, const std::string& place) { return Work(root) / "new" / place; }

constexpr std::string_view kJournalHeader = "replacement 1\n";

bool IsThere(const fs::path& path) { return exists(symlink_status(path)); }

[[noreturn]] void ThrowErrno(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

/// Makes a file's bytes, or a folder's entries, durable. A path that is not there has nothing to keep.
void Sync(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return;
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

/// Makes durable the entries of every folder in which the plan moves something, in the save and in the work
/// folder.
template <class Plan>
void SyncFolders(const fs::path& root, const Plan& plan) {
  std::set<fs::path> folders;
  const auto add = [&](const std::string& place) {
    folders.insert((root / place).parent_path());
    for (fs::path work : {Old(root, place), New(root, place)}) {
      while ((work = work.parent_path()) != Work(root).parent_path()) folders.insert(work);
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
  journal.append("end").push_back('\0');
  return journal;
}

template <class Plan>
Plan Decode(const fs::path& file) {
  const std::string journal = engine::ReadWholeFile(file);
  if (!journal.starts_with(kJournalHeader) || !journal.ends_with(std::string_view("end\0", 4)))
    throw std::runtime_error(file.string() + " is damaged");
  Plan plan;
  for (const auto record :
       std::string_view(journal).substr(kJournalHeader.size()) | std::views::split('\0')) {
    const std::string_view text(record.begin(), record.end());
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) continue;  // the end
    const std::string place(text.substr(tab + 1));
    const std::string_view kind = text.substr(0, tab);
    if (kind == "old") plan.old.push_back(place);
    if (kind == "made") plan.made.push_back(place);
    if (kind == "new") plan.news.emplace(place, fs::path());
  }
  return plan;
}

/// Drops the work folder: first what is old, which only the mark may drop, and then the journal, without
/// which nothing is undone.
void Finish(const fs::path& root) {
  fs::remove_all(Work(root) / "old");
  fs::remove(Journal(root));
  fs::remove_all(Work(root));
}

/// Puts the old state back, from any point after the journal was written. It may be stopped and run again:
/// a new file is taken back to where it was staged, which is how a second run knows it is out of the way.
template <class Plan>
void Undo(const fs::path& root, const Plan& plan) {
  for (const auto& [place, source] : std::views::reverse(plan.news)) {
    if (IsThere(New(root, place)) || !IsThere(root / place)) continue;
    create_directories(New(root, place).parent_path());
    rename(root / place, New(root, place));
  }
  for (const std::string& place : std::views::reverse(plan.made)) {
    std::error_code holdsMore;
    remove(root / place, holdsMore);
  }
  for (const std::string& place : std::views::reverse(plan.old)) {
    if (!IsThere(Old(root, place))) continue;
    create_directories((root / place).parent_path());
    rename(Old(root, place), root / place);
  }
  SyncFolders(root, plan);
  Finish(root);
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
      // The new files are most often about to be thrown away where they are, and are durable already.
      std::error_code elsewhere;
      create_hard_link(source, New(root_, place), elsewhere);
      if (elsewhere) copy_file(source, New(root_, place));
      Sync(New(root_, place));
    }
    create_directories(work / "old");
    SyncFolders(root_, plan_);
    WriteDurably(Journal(root_), Encode(plan_));
  } catch (const std::exception&) {
    std::error_code leftBehind;
    remove_all(work, leftBehind);
    throw;
  }

  try {
    for (const std::string& place : plan_.old) {
      create_directories(Old(root_, place).parent_path());
      rename(root_ / place, Old(root_, place));
    }
    for (const std::string& place : plan_.made) create_directory(root_ / place);
    for (const auto& [place, source] : plan_.news) rename(New(root_, place), root_ / place);
    SyncFolders(root_, plan_);
    WriteDurably(DoneMark(root_), "");
  } catch (const std::exception&) {
    Guarded([&] { Undo(root_, plan_); });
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
  try {
    if (!IsThere(Journal(root))) {
      fs::remove_all(Work(root));  // interrupted before it changed anything
    } else if (IsThere(DoneMark(root))) {
      Finish(root);
      LogInfo("An interrupted replacement of files below " + root.string() + " was finished");
    } else {
      Undo(root, Decode<Plan>(Journal(root)));
      LogInfo("An interrupted replacement of files below " + root.string() + " was undone");
    }
  } catch (const std::exception& error) {
    LogError("Cannot finish the interrupted replacement below " + root.string() + ": " + error.what());
  }
}

}  // namespace Z_SDK
