#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The blocking work behind `ZipHelper`. Packing and unpacking throw a `std::exception` that gives the cause,
// also to end early when the application quits.
namespace Z_SDK {

/// Writes one entry for each file under `folder`, but none for what lies in a folder with an excluded name.
void PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive,
                const std::vector<std::string>& excludedFolders);

/// How much an archive may unpack to: the record "Archives" (docs/settings.md).
struct UnpackLimits {
  std::int64_t maxUnpackedBytes = std::int64_t{64} << 20;
  std::int64_t maxEntries = 20'000;

  // Below 0 is 0.
  std::uintmax_t Bytes() const {
    return static_cast<std::uintmax_t>(std::max<std::int64_t>(maxUnpackedBytes, 0));
  }
  std::uintmax_t Entries() const {
    return static_cast<std::uintmax_t>(std::max<std::int64_t>(maxEntries, 0));
  }

  /// Main thread only.
  static UnpackLimits Load();
};

/// Restores the entries whose names contain `filter`. Nothing is written outside `folder` or through a link,
/// and a file is replaced only by a whole entry with the right checksum. What was restored before a failure
/// stays. An archive that holds too many entries, or whose entries would unpack to more than the limit or
/// half the free space, is refused before anything is written; so is an entry, while it is written, that
/// holds more than it declares.
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                   const std::string& filter, bool overwrite, const UnpackLimits& limits);

/// Throws unless each entry's own header agrees with the directory: no checksum covers the names. A name that
/// comes twice passes, since the unpacking writes its first entry. Only for what `PackFolder` wrote, since
/// some sound archives of other tools (streamed, zip64) do not pass.
void CheckHeaders(const std::filesystem::path& archive);

}  // namespace Z_SDK
