#include "sdk/cloud/cos_zip_util.h"

#include "core/log/log.h"
#include "core/user/user_data.h"
#include "core/zip/zip_helper.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/sealed_files.h"
#include "sdk/cloud/cos_analytics.h"
#include "sdk/cloud/cos_const.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"
#include "sdk/cloud/store_pause.h"

namespace Z_SDK::CosZipUtil {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxArchiveBytes = 1'024'000;

void Discard(const fs::path& folder) {
  std::error_code leftBehind;
  remove_all(folder, leftBehind);
}

void Stage(fs::path source, const fs::path& staging) {
  const fs::path data = SavePaths::DataFolder();
  if (!is_directory(source)) source = data / source;
  if (!is_directory(source)) source = data;
  remove_all(staging);
  // The data folder's own folders include the staging folder.
  FileUtil::CopyFolder(source, staging, !equivalent(source, data));
}

/// Where the whole archive goes, and which part of it.
void CopyToStoreFolder(FileReplacement& replacement, const fs::path& unpacked) {
  const fs::path& store = KvDataConfig::Instance().fileSavePath;
  if (store.empty()) return replacement.CopyInto(unpacked, SavePaths::DataFolder());
  const fs::path part = unpacked / store.filename();
  replacement.CopyInto(is_directory(part) ? part : unpacked, store);
}

void MoveIntoPlace(const fs::path& unpacked) {
  FileReplacement replacement;
  for (const char* name : {"data", "db"}) {
    if (!is_directory(unpacked / name)) continue;
    replacement.Empty(SavePaths::SdkFolder() / name);
    replacement.CopyInto(unpacked / name, SavePaths::SdkFolder() / name);
  }
  replacement.Empty(SavePaths::DataFolder() / "Backup");
  CopyToStoreFolder(replacement, unpacked);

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
  }
  pause.Resume();
  Discard(unpacked);
  return failure;
}

}  // namespace

void ZipData(ZipCallback onUnZipCallBack, bool isLog) {
  const ZipCallback done = onUnZipCallBack ? std::move(onUnZipCallBack) : [](bool) {};
  const fs::path folder = isLog ? CosConst::putlogPath() : CosConst::putdataPath();
  const fs::path staging = folder / "waitzipfolder";
  const fs::path archive = folder / (isLog ? CosConst::putlogFileName : CosConst::putdataFileName);
  try {
    const std::optional<CosArgsConfig>& config = CosMgr::Instance().cosArgsConfig();
    if (!config) throw std::logic_error("Cos 还未 初始化!");
    Stage(isLog ? SavePaths::SdkFolder() / "CrashLog" : fs::path(config->dataPath), staging);
  } catch (const std::exception& error) {
    Log::w("CosZipUtil", error.what());
    Discard(staging);
    return done(false);
  }

  ZipHelper::AsyncZip(staging, archive, [=](bool ok) {
    Logs(ok ? "===压缩成功" : "===压缩失败");
    Discard(staging);
    std::error_code countsAsTooLarge;
    if (!ok || file_size(archive, countsAsTooLarge) > kMaxArchiveBytes) return done(false);
    TestZipFile(archive, done);
  });
}

void TestZipFile(const fs::path& zipPath, ZipCallback CallBack) {
  Logs("===开始测试解压");
  const fs::path folder = CosConst::path() / "testzip";
  ZipHelper::AsyncUnZip(zipPath, folder, [=](bool ok, const std::string&) {
    if (ok) Logs("===测试解压完成!:" + zipPath.string());
    Discard(folder);
    if (CallBack) CallBack(ok);
  });
}

void UnZipData(UnZipCallback onUnZipCallBack, bool moveData) {
  const UnZipCallback done = onUnZipCallBack ? std::move(onUnZipCallBack) : [](bool, const std::string&) {};
  const fs::path archive = CosConst::downlocalDir() / CosConst::localFileName;
  const fs::path unpacked = CosConst::downlocalDir() / "temp";
  Discard(unpacked);  // or the files of an earlier archive would be restored with this one
  ZipHelper::AsyncUnZip(archive, unpacked, [=](bool ok, const std::string& error) {
    if (!ok) {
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
