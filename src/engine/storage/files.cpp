#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/base/log.h"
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
      bytes.reserve(std::min<std::size_t>(status.st_size, most));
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

}  // namespace

std::string ReadWholeFile(const fs::path& file) {
  const std::string failure = "Cannot read " + file.string();
  // A pipe or a device in a file's place would hold up the reader for good, or flood it. Opening without
  // waiting lets a pipe be told apart before anything is read.
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), failure);
  descriptor.RequirePlainFile();
  return descriptor.ReadUpTo(std::string().max_size() - 1).value();
}

std::optional<std::string> ReadFileUpTo(const fs::path& file, std::size_t most) {
  const std::string failure = "Cannot read " + file.string();
  return Descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC), failure).ReadUpTo(most);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  if (IsSealed(file))
    return LogInfo(file.string() + " was restored, and stays as it is until the next start");
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const std::string failure = "Cannot write " + file.string();
  const fs::path draft = DraftOf(file);
  try {
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    Descriptor(open(draft.c_str(), flags, S_IRUSR | S_IWUSR), failure).WriteAll(bytes);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
}

void SetAside(const fs::path& file) {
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
