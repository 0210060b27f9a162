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

/// Holds a folder for each cloud archive on its way up: its copy of the save or the logs, and the archive.
inline std::filesystem::path CloudStagingFolder(const std::filesystem::path& archiveFolder) {
  return archiveFolder / "waitzipfolder";
}
/// Holds a folder for each cloud archive being tried once it is packed.
inline std::filesystem::path CloudTestFolder() { return CosConst::path() / "testzip"; }
/// Holds a folder for each upload of the user record, with the copy of it that goes.
inline std::filesystem::path CloudUserRecordFolder() { return CosConst::path() / "putuser"; }
/// Holds a folder for each download of the user record, with what came.
inline std::filesystem::path CloudUserDownloadFolder() { return CosConst::downlocalDir() / "user"; }

/// What only a restore, a packing or an upload under way uses, and so what a kill leaves behind; and the
/// one archive of each kind that earlier versions packed the save and the logs into and left.
inline std::vector<std::filesystem::path> WorkFolders() {
  return {BackupUnpackFolder(),
          CloudUnpackFolder(),
          CloudStagingFolder(CosConst::putdataPath()),
          CloudStagingFolder(CosConst::putlogPath()),
          CloudTestFolder(),
          CloudUserRecordFolder(),
          CloudUserDownloadFolder(),
          CosConst::downlocalDir() / UserRecord().filename(),
          CosConst::putdataPath() / CosConst::putdataFileName,
          CosConst::putlogPath() / CosConst::putlogFileName};
}

}  // namespace Z_SDK::SavePaths
