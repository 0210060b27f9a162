#pragma once

#include <filesystem>
#include <vector>

namespace Z_SDK {

/// Changes to files and folders that happen together or not at all. What is replaced or removed is only
/// renamed, beside its place, until `Commit`; without that, the destructor puts it all back.
/// Every step throws a `std::exception` when it fails.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  /// The folder itself stays. It may be missing.
  void Empty(const std::filesystem::path& folder);
  /// Copies the whole tree `source` over what is in `folder`. A file never replaces a folder.
  void CopyInto(const std::filesystem::path& source, const std::filesystem::path& folder);
  /// Drops the old state, and gives the files that were written.
  std::vector<std::filesystem::path> Commit();

 private:
  /// Something that was renamed to `aside`, or else, without that, something new.
  struct Step {
    std::filesystem::path place, aside;
  };

  void MoveAside(const std::filesystem::path& place);
  void MakeFolder(const std::filesystem::path& folder);

  std::vector<Step> steps_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace Z_SDK
