#include "sdk/cloud/interrupted_restore.h"

#include "engine/storage/drafts.h"
#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"

namespace Z_SDK {

void FinishInterruptedRestore() {
  FileReplacement::Recover(SavePaths::DataFolder());
  for (const std::filesystem::path& folder : SavePaths::WorkFolders()) {
    std::error_code leftBehind;
    remove_all(folder, leftBehind);
  }
  // Every archive and every save file is written as a draft first, also where no work folder holds it.
  engine::RemoveDrafts(SavePaths::DataFolder(), SavePaths::DataFolder() / FileReplacement::kWorkFolder);
}

}  // namespace Z_SDK
