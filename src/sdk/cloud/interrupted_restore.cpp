#include "sdk/cloud/interrupted_restore.h"

#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"

namespace Z_SDK {

void FinishInterruptedRestore() {
  FileReplacement::Recover(SavePaths::DataFolder());
  for (const std::filesystem::path& folder :
       {SavePaths::BackupUnpackFolder(), SavePaths::CloudUnpackFolder()}) {
    std::error_code leftBehind;
    remove_all(folder, leftBehind);
  }
}

}  // namespace Z_SDK
