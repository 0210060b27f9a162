/*
 * Hands out numbered folders for jobs and removes them, asking `StillHeld` before each removal.
 */
#include "core/files/job_folder.h"

#include <atomic>
#include <string>

#include "engine/storage/data_folder.h"

namespace Zelvik::Core::JobFolder {

namespace fs = std::filesystem;

fs::path Fresh(const fs::path& holder) {
  static std::atomic<unsigned> count;
  // The atomic count gives concurrent callers different numbers: "1", then "2".
  const fs::path folder = holder / std::to_string(++count);
  Discard(folder);
  return folder;
}

void Discard(const fs::path& folder) {
  if (!engine::StillHeld(folder)) return;  // what is there now is another game's
  std::error_code leftBehind;
  remove_all(folder, leftBehind);
}

void End(const fs::path& folder) {
  Discard(folder);
  if (!engine::StillHeld(folder)) return;
  std::error_code othersUnderWay;
  // This plain remove fails on a folder that is not empty, so the holder survives while another
  // job's folder is in it.
  fs::remove(folder.parent_path(), othersUnderWay);
}

}  // namespace Zelvik::Core::JobFolder
