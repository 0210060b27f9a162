/*
 * Walks a folder tree and deletes leftover drafts, logging failures instead of throwing them.
 */
#include "engine/storage/drafts.h"

#include "engine/base/log.h"

namespace engine {

namespace fs = std::filesystem;

void RemoveDrafts(const fs::path& folder, const fs::path& except) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
    // Compared as spelt, so `except` must begin with `folder` in the same form.
    if (entry->path() == except) {
      entry.disable_recursion_pending();
    } else if (IsDraft(entry->path()) && !is_directory(entry->symlink_status(error))) {
      // `kept` is separate from `error`, so one failed removal does not end the walk.
      if (std::error_code kept; !fs::remove(entry->path(), kept) && kept)
        LogWarning("Cannot remove " + entry->path().string() + ": " + kept.message());
    }
  }
  if (error && error != std::errc::no_such_file_or_directory)
    LogWarning("Cannot look for drafts below " + folder.string() + ": " + error.message());
}

}  // namespace engine
