#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/drafts.h"
#include "engine/storage/sealed_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose failed system calls throw.
class Descriptor {
 public:
  Descriptor(int fd, std::string failure) : fd_(fd), failure_(std::move(failure)) { Check(fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }

  /// Nothing when there is more than `most`, of which no more than one byte beyond is read.
  std::optional<std::string> ReadUpTo(std::size_t most) const {
    std::string bytes;
    if (struct stat status; fstat(fd_, &status) == 0) {
      if (static_cast<std::uintmax_t>(status.st_size) > most) return std::nullopt;
      bytes.reserve(status.st_size);
    }
    char buffer[1 << 16];
    while (bytes.size() <= most) {
      const std::size_t wanted = std::min(sizeof buffer, most - bytes.size() + 1);
      const std::size_t count = Check(TEMP_FAILURE_RETRY(read(fd_, buffer, wanted)));
      if (count == 0) return bytes;
      bytes.append(buffer, count);
    }
    return std::nullopt;
  }

  bool IsFolder() const {
    struct stat status {};
    Check(fstat(fd_, &status));
    return S_ISDIR(status.st_mode);
  }

  void RequirePlainFile() const {
    struct stat status {};
    Check(fstat(fd_, &status));
    if (!S_ISREG(status.st_mode)) {
      throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                              failure_ + ", which is no plain file");
    }
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty())
      bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(fd_, bytes.data(), bytes.size()))));
    Check(fdatasync(fd_));
  }

 private:
  std::size_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), failure_);
    return static_cast<std::size_t>(result);
  }

  int fd_;
  std::string failure_;
};

/// Beside its place, and then renamed.
void WriteBeside(const fs::path& file, std::string_view bytes) {
  const std::string failure = "Cannot write " + file.string();
  const FileDescriptor folder = OpenFolder(file.parent_path());
  const int at = *folder;
  const std::string name = file.filename(), draft = DraftOf(file).filename();
  // Whatever a crash or anyone else left at the draft's name goes first: a pipe there would hold up the save
  // for good, and a link would lead it elsewhere.
  if (unlinkat(at, draft.c_str(), 0) != 0 && errno == EISDIR) SetAside(DraftOf(file));
  try {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor(openat(at, draft.c_str(), flags, S_IRUSR | S_IWUSR), failure).WriteAll(bytes);
    if (renameat(at, draft.c_str(), at, name.c_str()) != 0) {
      // A folder in the file's place would keep it from being saved ever again.
      if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), failure);
      LogWarning(file.string() + " is a folder, which has been set aside so that the file can be saved");
      SetAside(file);
      if (renameat(at, draft.c_str(), at, name.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), failure);
    }
  } catch (const std::system_error&) {
    unlinkat(at, draft.c_str(), 0);
    throw;
  }
}

}  // namespace

std::string ReadWholeFile(const fs::path& file) {
  const std::string failure = "Cannot read " + file.string();
  // A pipe or a device in a file's place would hold up the reader for good, or flood it. Opening without
  // waiting lets a pipe be told apart before anything is read.
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), failure);
  descriptor.RequirePlainFile();
  return descriptor.ReadUpTo(std::string().max_size() - 1).value();
}

std::optional<std::string> ReadSaveFile(const fs::path& file) {
  const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (opened < 0 && errno == ENOENT) return std::nullopt;
  const Descriptor descriptor(opened, "Cannot read " + file.string());
  // Both would stay for good: no save replaces a folder, and none is read past the bound.
  std::string damage = fmt::format("holds more than {} bytes, which no save does", kLargestSaveFile);
  if (descriptor.IsFolder()) {
    damage = "is a folder";
  } else {
    descriptor.RequirePlainFile();
    if (std::optional<std::string> bytes = descriptor.ReadUpTo(kLargestSaveFile)) return bytes;
  }
  LogError(fmt::format("{} {}: it is damaged and has been set aside", file.string(), damage));
  SetAside(file);
  return std::nullopt;
}

std::optional<std::string> ReadFileUpTo(const fs::path& file, std::size_t most) {
  const std::string failure = "Cannot read " + file.string();
  return Descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC), failure).ReadUpTo(most);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  if (IsSealed(file))
    return LogInfo(file.string() + " was restored, and stays as it is until the next start");
  const std::string notSaved = file.string() + " is not saved, as the data folder is gone";
  if (!StillHeld(file)) return LogInfo(notSaved);
  try {
    WriteBeside(file, bytes);
  } catch (const std::system_error&) {
    if (!StillHeld(file)) return LogInfo(notSaved);  // it went while the file was written
    throw;
  }
}

void SetAside(const fs::path& file) {
  if (!StillHeld(file)) return;  // what is there now is another game's
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
  fs::rename(file, aside, error);
  if (error) LogError(fmt::format("Cannot set {} aside: {}", file.string(), error.message()));
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

}  // namespace engine
