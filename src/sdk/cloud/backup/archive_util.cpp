#include "sdk/cloud/backup/archive_util.h"

#include <algorithm>

#include "core/clock/calendar.h"
#include "core/log/log.h"
#include "core/platform/application.h"
#include "core/platform/platform.h"
#include "core/text/conversions.h"
#include "core/tools/device_tools.h"
#include "core/zip/archive.h"
#include "core/zip/zip_helper.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/sealed_files.h"
#include "sdk/cloud/file_replacement.h"
#include "sdk/cloud/save_paths.h"
#include "sdk/cloud/store_pause.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK::ArchiveUtil {
namespace {

namespace fs = std::filesystem;

constexpr const char* kZipFolder = "zip";
/// Not backed up. "backups" and "internal" are the host's: the backups themselves, and what identifies the
/// installation. The last is a restore under way.
const std::vector<std::string> kExcludedFolders = {
    kZipFolder, "anythink_template", "anythink_internal_video_resource",
    "backups",  "internal",          FileReplacement::kWorkFolder};

struct State {
  NativeObjectPtr androidCall;
  bool restoring = false;
};

void LogNativeError(const NativeError& error) { Log::e(javaClass + std::string(error.what())); }

/// Nothing when the call fails.
std::optional<NativeValue> Call(std::string_view method, const NativeArgs& args = {}) {
  try {
    if (const NativeObjectPtr store = GetClass()) return store->Call(method, args);
  } catch (const NativeError& error) {
    LogNativeError(error);
  }
  return std::nullopt;
}

void ReportFailure(const std::string& text) {
  Log::e(text);
  Authentication_Flow::ShowMsg(text);
}

/// A name must stay in its folder, and must not hold the separators of the list.
std::string FileNameFor(std::string name) {
  if (name.empty())
    return Tools::GetDateTime(Tools::GetNowTimeStamp(), false).ToString("yyyy-MM-dd-HH-mm-ss");
  const auto isForbidden = [](unsigned char c) {
    return c < ' ' || c == '/' || c == '\\' || c == ',' || c == '#';
  };
  std::ranges::replace_if(name, isForbidden, '_');
  return name;
}

/// Gives why the backup was refused, or nothing once it is in place.
std::optional<std::string> MoveIntoPlace(const fs::path& backup, const fs::path& unpacked) {
  try {
    CheckHeaders(backup);
    // An empty backup is no reason to wipe the save.
    if (fs::is_empty(unpacked)) return backup.string() + " holds no file";
    FileReplacement replacement(SavePaths::DataFolder());
    replacement.Empty(SavePaths::SdkFolder());
    replacement.CopyInto(unpacked, SavePaths::DataFolder());
    for (const fs::path& file : replacement.Commit()) SealFile(file);
  } catch (const std::exception& error) {
    return error.what();
  }
  // Also when the backup is from before they existed.
  SealFile(Preferences::File());
  SealFile(SavePaths::UserRecord());
  return std::nullopt;
}

}  // namespace

Hooks& hooks() { return RunLocal<Hooks>(); }

NativeObjectPtr GetClass() {
  NativeObjectPtr& androidCall = RunLocal<State>().androidCall;
  if (androidCall || !Platform::IsRuntimeAndroid()) return androidCall;
  try {
    androidCall = Bridge::GetClass(javaClass);
    LogInfo("===" + std::string(javaClass) + "init");
    androidCall->Call("init", {""});
  } catch (const NativeError& error) {
    LogNativeError(error);
  }
  return androidCall;
}

bool CheckPermissions() {
  return !Platform::IsRuntimeAndroid() || Call("CheckPermissions") == NativeValue(true);
}

void BakArchiv(const std::string& saveName) {
  if (!Platform::IsRuntimeAndroid()) return;
  LogInfo("===CallStatic->BakArchiv");
  if (!CheckPermissions()) return;
  const fs::path archive = SavePaths::DataFolder() / kZipFolder / (FileNameFor(saveName) + ".zip");
  std::error_code shownByTheZip;
  engine::MakeFolders(archive.parent_path(), shownByTheZip);
  if (hooks().OnSaveBeforCall) hooks().OnSaveBeforCall();
  const auto handOver = [archive](bool ok) {
    if (!ok || !Call("BakArchiv", {archive.string()})) ReportFailure("存档备份失败!");
  };
  ZipHelper::AsyncZip(SavePaths::DataFolder(), archive, handOver, kExcludedFolders);
}

std::optional<std::vector<ArchiveDataInfo>> GetArchivList() {
  if (!Platform::IsRuntimeAndroid()) return std::nullopt;
  LogInfo("===CallStatic->GetArchivList");
  if (!CheckPermissions()) return std::nullopt;
  const std::string answer = Call("GetArchivList").value_or(NativeValue()).AsString();
  if (answer.empty()) return std::nullopt;

  std::vector<ArchiveDataInfo> backups;
  for (const std::string& entry : SceneExtensions::Split_Regex(answer, ",")) {
    const std::vector<std::string> parts = SceneExtensions::Split_Regex(entry, "#");
    if (parts.size() == 2) backups.push_back({fs::path(parts[0]).stem(), parts[1], parts[0]});
  }
  std::ranges::stable_sort(backups, std::greater(), &ArchiveDataInfo::CreationTime);
  for (ArchiveDataInfo& backup : backups) {
    const DateTime made = Tools::GetDateTime(SceneExtensions::ToInt(backup.CreationTime, 0), true);
    backup.CreationTime = DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(made);
  }
  return backups;
}

void DelArchiv(const std::string& filePath) {
  if (!Platform::IsRuntimeAndroid()) return;
  LogInfo("===CallStatic->DelArchiv");
  Call("DelArchiv", {filePath});
}

void RecoverArchiv(const std::string& filePath) {
  if (!Platform::IsRuntimeAndroid() || std::exchange(RunLocal<State>().restoring, true)) return;
  LogInfo("===CallStatic->RecoverArchiv");
  // A path that the store does not hand over as one of its backups is not unpacked.
  if (!Call("RecoverArchiv", {filePath})) {
    RunLocal<State>().restoring = false;
    return ReportFailure("存档解压失败!");
  }
  const StorePause pause;

  const fs::path unpacked = SavePaths::BackupUnpackFolder();
  const auto discard = [unpacked] {
    std::error_code leftBehind;
    remove_all(unpacked, leftBehind);
  };
  discard();
  ZipHelper::AsyncUnZip(filePath, unpacked, [=](bool unpackedWhole, const std::string&) {
    // The unpacking has logged why it failed.
    const std::optional<std::string> refusal = unpackedWhole ? MoveIntoPlace(filePath, unpacked) : "";
    discard();
    RunLocal<State>().restoring = false;
    if (refusal) {
      if (!refusal->empty()) Log::w("ArchiveUtil", Log::OneLine(*refusal));
      pause.Resume();
      return ReportFailure("存档解压失败!");
    }
    hooks().OnRecoverAfterCall ? hooks().OnRecoverAfterCall(Tools::ExitGame) : Tools::ExitGame();
  });
}

fs::path GetSavePath() {
  const fs::path grandparent = (SavePaths::DataFolder() / "../..").lexically_normal();
  return grandparent / App::Current().host().device().model / Application::productName / kZipFolder;
}

}  // namespace Z_SDK::ArchiveUtil
