#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace Z_SDK {

/// A file that is written beside its place, under a draft's name of its own, and takes that place only when
/// it is whole. A kill leaves the draft, which the next start removes with the other drafts.
class DraftFile {
 public:
  /// The draft is named after `kind` and is unique, so that two jobs for one place never share it.
  DraftFile(std::filesystem::path target, std::string_view kind);
  DraftFile(const DraftFile&) = delete;
  DraftFile& operator=(const DraftFile&) = delete;
  /// Removes the draft, unless it was committed.
  ~DraftFile();

  void Write(const void* bytes, std::size_t count);
  void Seek(std::int64_t offset, int whence);
  std::int64_t Tell() const;
  /// Makes it durable, and puts it in its place.
  void Commit();

 private:
  [[noreturn]] void Fail() const;

  std::filesystem::path target_;
  std::string draft_;
  std::FILE* file_ = nullptr;
};

}  // namespace Z_SDK
