#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Z_SDK {

/// Changes to files and folders below one root that happen together or not at all, also across a kill or a
/// power cut. `Empty` and `CopyInto` only plan; `Commit` carries the plan out. It first stages every new file
/// in a work folder below the root and writes a journal there; only then does it move the old entries into
/// that folder and link the new ones into place. Whatever stops it on the way, `Recover` at the next start
/// puts the old state back, or, once the last move is done and marked and the journal is whole, drops the old
/// state. Every step throws a `std::exception` when it fails.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path root);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  /// The folder itself stays. It may be missing. Call it before `CopyInto`.
  void Empty(const std::filesystem::path& folder);
  /// Copies the whole tree `source` over what is in `folder`. A file never replaces a folder. Links in
  /// `source` are not followed.
  void CopyInto(const std::filesystem::path& source, const std::filesystem::path& folder);
  /// Replaces, and gives the files that were written. After a failure all is as it was.
  std::vector<std::filesystem::path> Commit();

  /// Finishes or undoes a replacement below `root` that a kill interrupted, and removes what it left. Run it
  /// before anything reads what lies below the root. It touches nothing outside the root, whatever the work
  /// folder holds. Throws when it cannot put the old state back, and when it can tell so beforehand, as when
  /// a folder it changes may not be written, before it changes anything; the work folder then keeps the old
  /// files.
  static void Recover(const std::filesystem::path& root);
  /// The name of the work folder, which nothing else may use.
  static constexpr const char* kWorkFolder = ".replacement";

 private:
  /// Paths relative to the root.
  struct Plan {
    std::vector<std::string> old;                       ///< entries moved aside, whole
    std::vector<std::string> made;                      ///< folders made, each after the one it lies in
    std::map<std::string, std::filesystem::path> news;  ///< files put in place, and where they come from
  };

  std::string Relative(const std::filesystem::path& place) const;
  bool IsGone(const std::string& place) const;
  bool IsFolder(const std::string& place) const;
  bool Exists(const std::string& place) const;
  void MakeFolder(const std::string& folder);

  std::filesystem::path root_;
  Plan plan_;
};

}  // namespace Z_SDK
