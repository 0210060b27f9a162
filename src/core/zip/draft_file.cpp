/*
 * Writes to a uniquely named draft in the target's own folder and renames it over the target on
 * commit. Failed writes, seeks and flushes throw through `Fail`, which reads `errno`, so nothing
 * may change it in between. `draft_` is non-empty only while there is a draft to remove.
 */
#include "core/zip/draft_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/storage/drafts.h"

namespace Z_SDK {

DraftFile::DraftFile(std::filesystem::path target, std::string_view kind)
    : target_(std::move(target)),
      draft_(engine::DraftOf(target_.parent_path() / (std::string(kind) + "-XXXXXX"))) {
  const int descriptor = mkostemps(draft_.data(), engine::kDraftSuffix.size(), O_CLOEXEC);
  if (descriptor < 0) {
    draft_.clear();
    Fail();
  }
  file_ = fdopen(descriptor, "wb");
  if (!file_) {
    // The destructor does not run after a throwing constructor, so the cleanup is done here, with
    // `errno` kept across calls that may change it.
    const int cause = errno;
    close(descriptor);
    std::remove(draft_.c_str());
    draft_.clear();
    errno = cause;
    Fail();
  }
}

DraftFile::~DraftFile() {
  if (file_) std::fclose(file_);
  if (!draft_.empty()) std::remove(draft_.c_str());
}

void DraftFile::Write(const void* bytes, std::size_t count) {
  if (std::fwrite(bytes, 1, count, file_) != count) Fail();
}

void DraftFile::Seek(std::int64_t offset, int whence) {
  if (fseeko(file_, offset, whence) != 0) Fail();
}

std::int64_t DraftFile::Tell() const {
  const off_t position = ftello(file_);
  if (position < 0) Fail();
  return position;
}

void DraftFile::Commit() {
  if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) Fail();
  std::filesystem::rename(draft_, target_);
  draft_.clear();
}

void DraftFile::Fail() const { throw std::system_error(errno, std::generic_category(), target_.string()); }

}  // namespace Z_SDK
