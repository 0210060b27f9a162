#pragma once

#include <filesystem>
#include <vector>

#include "core/files/file_util.h"
#include "sdk/cloud/cos_const.h"

/// The places that archives are made from and restored to.
namespace Z_SDK::SavePaths {

/// The game's own save files and the preferences lie directly in it.
inline std::filesystem::path DataFolder() { return FileUtil::PersistentDataPath(); }
/// The service layer's state: the user record, the key-value store and the crash logs.
inline std::filesystem::path SdkFolder() { return DataFolder() / "zelvik"; }
inline std::filesystem::path UserRecord() { return SdkFolder() / "zelvik.data"; }

// Where the archives of the two restores are unpacked, before their files take their places.
inline std::filesystem::path BackupUnpackFolder() { return DataFolder() / "zip" / "restoring"; }
inline std::filesystem::path CloudUnpackFolder() { return CosConst::downlocalDir() / "temp"; }

/// Where a cloud archive is packed from, beside it.
inline std::filesystem::path CloudStagingFolder(const std::filesystem::path& archiveFolder) {
  return archiveFolder / "waitzipfolder";
}
/// Where a cloud archive is tried once it is packed.
inline std::filesystem::path CloudTestFolder() { return CosConst::path() / "testzip"; }

/// What only a restore or a packing under way uses, and so what a kill leaves behind.
inline std::vector<std::filesystem::path> WorkFolders() {
  return {BackupUnpackFolder(), CloudUnpackFolder(), CloudStagingFolder(CosConst::putdataPath()),
          CloudStagingFolder(CosConst::putlogPath()), CloudTestFolder()};
}

}  // namespace Z_SDK::SavePaths
