#include "sdk/cloud/interrupted_restore.h"

#include <fmt/format.h>

#include "engine/app/app.h"
#include "engine/storage/drafts.h"
#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"

namespace Z_SDK {

void FinishInterruptedRestore() {
  const std::filesystem::path data = SavePaths::DataFolder();
  try {
    FileReplacement::Recover(data);
  } catch (const std::exception& error) {
    // Nothing may read, play or pack a save that is half restored.
    engine::App::Current().Abort(
        fmt::format("Cannot put back the old save in {} after a restore that was cut short ({}); its old "
                    "files are kept in {}",
                    data.string(), error.what(), (data / FileReplacement::kWorkFolder).string()));
    return;
  }
  for (const std::filesystem::path& folder : SavePaths::WorkFolders()) {
    std::error_code leftBehind;
    remove_all(folder, leftBehind);
  }
  // Every archive and every save file is written as a draft first, also where no work folder holds it.
  engine::RemoveDrafts(data, data / FileReplacement::kWorkFolder);
}

}  // namespace Z_SDK
