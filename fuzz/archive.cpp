// An archive to restore, a backup's or one from the cloud, unpacked under the game's limits. Nothing may be
// written outside the folder it is unpacked into, nor any link.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/zip/archive.h"
#include "fuzz/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fuzz::Run run;
  const fs::path archive = run.data() / "backup.zip", folder = run.data() / "restoring";
  run.Write(archive.filename(), fuzz::Text(data, size));
  try {
    Z_SDK::UnpackArchive(archive, folder, "", /*overwrite=*/true, Z_SDK::UnpackLimits::Load());
  } catch (const std::exception&) {
    // refused, with its reason
  }
  for (const auto& entry : fs::recursive_directory_iterator(run.data())) {
    const bool inside = entry.path() == folder || entry.path().string().starts_with((folder / "").string());
    if ((!inside && entry.path() != archive) || entry.is_symlink()) {
      std::cerr << "The archive wrote " << entry.path() << "\n";
      std::abort();
    }
  }
  return 0;
}
