#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Makes the archives that `CosMgr` uploads, and unpacks the one that it downloads. Main thread only; a
/// callback may be empty.
namespace Z_SDK::CosZipUtil {

using ZipCallback = std::function<void(bool ok)>;
using UnZipCallback = std::function<void(bool ok, const std::string& error)>;

/// One upload's copy of the save data or the crash logs, and the archive packed from it, in a folder of its
/// own, so that any number of transfers can be under way at once and none sees another's files. The folder
/// goes with the handle; one that a kill leaves goes at the next start.
class Staging {
 public:
  /// An empty folder; `Stage` fills it.
  explicit Staging(bool isLog);
  /// The same below `under`, for one file of another kind, going up or coming down.
  Staging(const std::filesystem::path& under, std::string fileName);
  ~Staging();
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  /// What is packed.
  std::filesystem::path Copy() const { return folder_ / "files"; }
  /// What goes up, or comes down.
  std::filesystem::path File() const { return folder_ / fileName_; }

 private:
  std::filesystem::path folder_;
  std::string fileName_;
};
using StagedArchive = std::shared_ptr<const Staging>;

/// Copies the save data, or the crash logs, as they are now, leaving out what names the player. Null when
/// that fails, and before `CosMgr::Init`.
StagedArchive Stage(bool isLog = false);
/// Packs the copy into its archive, over an earlier packing of it. True when the archive is small enough and
/// unpacks again.
void Pack(const StagedArchive& staged, ZipCallback onUnZipCallBack);
/// Both at once; the archive is the one to upload once the callback hears true.
StagedArchive ZipData(ZipCallback onUnZipCallBack, bool isLog = false);
void TestZipFile(const std::filesystem::path& zipPath, ZipCallback CallBack);

/// With `moveData` the archive then replaces the local data: all of it, or after a failure none. The service
/// layer goes on with the new data. If the archive held the game's own files, they are not written again
/// until the next start, which reads them. Let one answer before the next starts.
void UnZipData(UnZipCallback onUnZipCallBack, bool moveData);

void Logs(std::string_view message);

}  // namespace Z_SDK::CosZipUtil
