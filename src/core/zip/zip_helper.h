#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/zip/archive.h"

/// Packs and unpacks ZIP archives. Every job keeps its own arguments, so any number may run at once. The
/// asynchronous ones call back on the main thread, in a later frame; a callback may be empty.
namespace Z_SDK::ZipHelper {

using UnZipCallback = std::function<void(bool ok, const std::string& message)>;
using ZipCallback = std::function<void(bool ok)>;

/// Replaces existing files. Skips names that contain "__MACOSX", ".DS_Store" or ".zip", that lack
/// `filterFileName`, or that lead out of `targetDir`. A file named "Android" becomes "ZipAndroid".
void AsyncUnZip(std::filesystem::path zipPath, std::filesystem::path targetDir, UnZipCallback callBack,
                std::string filterFileName = {});
/// The same on the calling thread.
void UnZip(std::filesystem::path zipPath, std::filesystem::path targetDir, UnZipCallback callBack);

/// Leaves out every folder whose name is in `excForder`. With an empty `zipFilePath` the archive is the
/// folder's path with ".zip".
void AsyncZip(std::filesystem::path dirPath, std::filesystem::path zipFilePath, ZipCallback callBack,
              std::vector<std::string> excForder = {});

struct UnZipJob {
  std::filesystem::path m_UnZipFile, m_TargetDirectory;
  UnZipCallback m_CallBack;
  std::string _filterFileName;
  bool IsMainUnZip = false;  ///< call back at once
  bool OverWrite = true;
  UnpackLimits limits;
};
struct ZipJob {
  std::filesystem::path m_ZipFile;  ///< the folder
  std::filesystem::path m_ZipFilePath;
  ZipCallback m_ZipCallBack;
  std::vector<std::string> m_excForder;
};

// These put the job on a worker of its own, so that a long archive holds none of `Loom`'s few slots.
void AsyncStart(UnZipJob job);
void AsyncZipStart(ZipJob job);

/// The work itself, on the calling thread. 0 on success, 1 on failure.
int _UnZip(UnZipJob job);
bool _ZipFile(ZipJob job);

/// A warning under the helper's tag.
void Logs(std::string_view message);

}  // namespace Z_SDK::ZipHelper
