#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Makes the archives that `CosMgr` uploads, and unpacks the one that it downloads. All work on fixed paths,
/// so let one answer before the next starts. Main thread only; a callback may be empty.
namespace Z_SDK::CosZipUtil {

using ZipCallback = std::function<void(bool ok)>;
using UnZipCallback = std::function<void(bool ok, const std::string& error)>;

/// Stages the save archive, or that of the crash logs. True when it is small enough and unpacks again. Fails
/// before `CosMgr::Init`.
void ZipData(ZipCallback onUnZipCallBack, bool isLog = false);
void TestZipFile(const std::filesystem::path& zipPath, ZipCallback CallBack);

/// With `moveData` the archive then replaces the local data: all of it, or after a failure none. The service
/// layer goes on with the new data. If the archive held the game's own files, they are not written again
/// until the next start, which reads them.
void UnZipData(UnZipCallback onUnZipCallBack, bool moveData);

void Logs(std::string_view message);

}  // namespace Z_SDK::CosZipUtil
