#include "sdk/cloud/cos_zip_util.h"

#include "core/files/job_folder.h"
#include "core/log/log.h"
#include "core/user/user_data.h"
#include "core/zip/zip_helper.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/sealed_files.h"
#include "sdk/cloud/cos_analytics.h"
#include "sdk/cloud/cos_const.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"
#include "sdk/cloud/store_pause.h"
#include "sdk/cloud/upload_copy.h"

namespace Z_SDK::CosZipUtil {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxArchiveBytes = 1'024'000;

/// The folder that an archive is packed from: this one, or else the data folder itself, without its folders.
fs::path PackedFolder(fs::path source) {
  const fs::path data = SavePaths::DataFolder();
  if (!is_directory(source)) source = data / source;
  return is_directory(source) ? source : data;
}

/// Where the save archive is packed from, and so where it goes back to.
fs::path SaveFolder() {
  const std::optional<CosArgsConfig>& config = CosMgr::Instance().cosArgsConfig();
  if (!config) throw std::logic_error("Cos 还未 初始化!");
  return PackedFolder(config->dataPath);
}

void MoveIntoPlace(const fs::path& unpacked) {
  const fs::path source = SaveFolder();
  const fs::path& store = KvDataConfig::Instance().fileSavePath;
  FileReplacement replacement(SavePaths::DataFolder());
  for (const char* name : {"data", "db"}) {
    if (is_directory(unpacked / name)) replacement.Empty(source / name);
  }
  replacement.Empty(SavePaths::DataFolder() / "Backup");
  if (store.empty()) {
    replacement.CopyInto(unpacked, source);
  } else {
    for (const char* name : {"data", "db"}) {
      if (is_directory(unpacked / name)) replacement.CopyInto(unpacked / name, source / name);
    }
    // The file store takes the part of the archive that bears its name, or else all of it.
    const fs::path part = unpacked / store.filename();
    replacement.CopyInto(is_directory(part) ? part : unpacked, store);
  }

  for (const fs::path& file : replacement.Commit()) {
    // The game holds these in memory.
    if (std::error_code differs; equivalent(file.parent_path(), SavePaths::DataFolder(), differs))
      SealFile(file);
  }
  Preferences::Reload();
  UserData::GetData(/*reload=*/true);
}

/// Gives the text of the failure, or none.
std::optional<std::string> Restore(const fs::path& unpacked) {
  const StorePause pause;
  std::optional<std::string> failure;
  try {
    MoveIntoPlace(unpacked);
  } catch (const std::exception& error) {
    failure = error.what();
    Log::w("CosZipUtil", Log::OneLine(*failure));
  }
  pause.Resume();
  JobFolder::Discard(unpacked);
  return failure;
}

}  // namespace

Staging::Staging(bool isLog)
    : Staging(SavePaths::CloudStagingFolder(isLog ? CosConst::putlogPath() : CosConst::putdataPath()),
              isLog ? CosConst::putlogFileName : CosConst::putdataFileName) {}

Staging::Staging(const fs::path& under, std::string fileName)
    : folder_(JobFolder::Fresh(under)), fileName_(std::move(fileName)) {
  engine::MakeFolders(folder_);
}

Staging::~Staging() { JobFolder::End(folder_); }

StagedArchive Stage(bool isLog) {
  try {
    const fs::path save = SaveFolder();
    const fs::path source = isLog ? PackedFolder(SavePaths::SdkFolder() / "CrashLog") : save;
    auto staged = std::make_shared<const Staging>(isLog);
    // The data folder's own folders include the staging folder.
    FileUtil::CopyFolder(source, staged->Copy(), !equivalent(source, SavePaths::DataFolder()));
    UploadCopy::LeaveIdentityOut(staged->Copy());
    return staged;
  } catch (const std::exception& error) {
    Log::w("CosZipUtil", error.what());
    return nullptr;
  }
}

void Pack(const StagedArchive& staged, ZipCallback onUnZipCallBack) {
  const ZipCallback done = onUnZipCallBack ? std::move(onUnZipCallBack) : [](bool) {};
  if (!staged) return done(false);
  // Each step holds the folder, so that it stays while it is read even when the caller lets go.
  ZipHelper::AsyncZip(staged->Copy(), staged->File(), [=](bool ok) {
    Logs(ok ? "===压缩成功" : "===压缩失败");
    std::error_code countsAsTooLarge;
    if (!ok || file_size(staged->File(), countsAsTooLarge) > kMaxArchiveBytes) return done(false);
    TestZipFile(staged->File(), [staged, done](bool unpacked) { done(unpacked); });
  });
}

StagedArchive ZipData(ZipCallback onUnZipCallBack, bool isLog) {
  StagedArchive staged = Stage(isLog);
  Pack(staged, std::move(onUnZipCallBack));
  return staged;
}

void TestZipFile(const fs::path& zipPath, ZipCallback CallBack) {
  Logs("===开始测试解压");
  const fs::path folder = JobFolder::Fresh(SavePaths::CloudTestFolder());
  ZipHelper::AsyncUnZip(zipPath, folder, [=](bool ok, const std::string&) {
    if (ok) Logs("===测试解压完成!:" + zipPath.string());
    JobFolder::End(folder);
    if (CallBack) CallBack(ok);
  });
}

void UnZipData(UnZipCallback onUnZipCallBack, bool moveData) {
  const UnZipCallback done = onUnZipCallBack ? std::move(onUnZipCallBack) : [](bool, const std::string&) {};
  const fs::path archive = CosConst::downlocalDir() / CosConst::localFileName;
  const fs::path unpacked = SavePaths::CloudUnpackFolder();
  JobFolder::Discard(unpacked);  // or the files of an earlier archive would be restored with this one
  ZipHelper::AsyncUnZip(archive, unpacked, [=](bool ok, const std::string& error) {
    if (!ok) {
      JobFolder::Discard(unpacked);
      if (!error.empty()) CosAnalytics::CosExc("UnZipData", error);
      return done(false, error);
    }
    Logs("===解压完成!:" + archive.string());
    const std::optional<std::string> failure = moveData ? Restore(unpacked) : std::nullopt;
    done(!failure, failure.value_or(""));
  });
}

void Logs(std::string_view message) { LogInfo("===[CosZipUtil]:" + std::string(message)); }

}  // namespace Z_SDK::CosZipUtil
