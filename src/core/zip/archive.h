#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The blocking work behind `ZipHelper`. Packing and unpacking throw a `std::exception` that gives the cause,
// also to end early when the application quits.
namespace Z_SDK {

/// Writes one entry for each file under `folder`, but none for what lies in a folder with an excluded name.
void PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive,
                const std::vector<std::string>& excludedFolders);

/// Restores the entries whose names contain `filter`. Nothing is written outside `folder` or through a link,
/// and a file is replaced only by a whole entry with the right checksum. What was restored before a failure
/// stays.
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                   const std::string& filter, bool overwrite);

/// Whether each entry's own header agrees with the directory: no checksum covers the names. Only for what
/// `PackFolder` wrote, since some sound archives of other tools (streamed, zip64) do not pass.
bool HeadersAgree(const std::filesystem::path& archive);

}  // namespace Z_SDK
