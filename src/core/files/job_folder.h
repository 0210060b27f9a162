#pragma once

#include <filesystem>

// A folder of one job's own below a folder that holds such folders, so that jobs under way at once never
// share a file. A kill leaves it; the start-up's clean-up of the holding folder removes it.
namespace Zelvik::Core::JobFolder {

/// A path below `holder` that no job of this process has had, even one of an earlier start of the game whose
/// folder may still be going; nothing is there.
std::filesystem::path Fresh(const std::filesystem::path& holder);

/// Removes a folder and all it holds. A failure is ignored: what stays goes at the next start.
void Discard(const std::filesystem::path& folder);

/// Removes a job's folder, and the folder that holds it once no other job's is left in it.
void End(const std::filesystem::path& folder);

}  // namespace Zelvik::Core::JobFolder

namespace Z_SDK {
namespace JobFolder = Zelvik::Core::JobFolder;
}  // namespace Z_SDK
