#pragma once

#include <filesystem>

// Both serve any thread.
namespace engine {

/// For the rest of this run, `WriteFileAtomically` leaves that file as it is. This keeps whoever still holds
/// the old state in memory from saving it over a file that was restored.
void SealFile(const std::filesystem::path& file);
bool IsSealed(const std::filesystem::path& file);

}  // namespace engine
