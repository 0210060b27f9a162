#pragma once

#include <filesystem>
#include <string>

// A draft is a file that is still being written, beside the place that it is about to take.
namespace engine {

inline constexpr std::string_view kDraftSuffix = ".new";

/// One fixed name, so that crashes leave no more than one draft behind.
inline std::filesystem::path DraftOf(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string()).append(kDraftSuffix);
}

inline bool IsDraft(const std::filesystem::path& file) {
  return file.filename().string().starts_with('.') && file.extension() == kDraftSuffix;
}

/// Removes every draft below `folder` but those below `except`, without following links: at start-up, when
/// each is what a kill left. A draft of any kind goes, a link or a pipe too, but for a folder, which a save
/// sets aside. A failure is logged.
void RemoveDrafts(const std::filesystem::path& folder, const std::filesystem::path& except);

}  // namespace engine
