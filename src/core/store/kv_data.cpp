/*
 * Keeps texts under keys in files, a database and the preferences, as the configured flags select.
 * Typed setters turn their value into text and go through `SetString`; typed getters pass their
 * default as text through `GetString` and parse what comes back. The configuration is read afresh
 * on each call, so a change of `saveType` applies from the next read or write on.
 */
#include "core/store/kv_data.h"

#include <fmt/format.h>

#include "core/events/event_center.h"
#include "core/files/file_util.h"
#include "core/log/log.h"
#include "core/store/sql_mgr.h"
#include "core/text/conversions.h"
#include "core/timers/delay_call_action.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace Zelvik::KvData {
namespace {

using enum KvDataSaveType;

// True when at least one of `stores` is selected.
bool Uses(KvDataSaveType stores) {
  const int selected = static_cast<int>(KvDataConfig::Instance().saveType);
  // `NotSave` is 100, which is 64 + 32 + 4 and so contains the `Sql` bit. The flags together make
  // 15, and 100 & ~15 leaves 96, so it selects no store.
  const bool onlyFlags = (selected & ~static_cast<int>(Default | Prefs | Sql | File)) == 0;
  return onlyFlags && (selected & static_cast<int>(stores)) != 0;
}

/// Nothing, after an error line, when the file store cannot hold that key.
std::optional<std::filesystem::path> FileOf(const std::string& key) {
  const std::filesystem::path& folder = KvDataConfig::Instance().fileSavePath;
  if (folder.empty()) {
    LogError("未配置存档路径");
    return std::nullopt;
  }
  if (!IsPlainFileName(key)) {
    LogError(fmt::format("The key \"{}\" cannot name a file", key));
    return std::nullopt;
  }
  // A failure is not reported here, because a write into a missing folder fails by itself. Reads
  // come through here as well, so they too create the folder.
  std::error_code shownByTheWrite;
  engine::MakeFolders(folder, shownByTheWrite);
  return folder / key;
}

void WriteFile(const std::string& key, const std::string& value) {
  const auto file = FileOf(key);
  std::string excMsg;
  // Leaves quietly when there is no path, which `FileOf` has already logged, when the write
  // succeeded, or when it failed without a message. Only a failure with a message sends the event.
  if (!file || Core::FileUtil::WriteFileByPath(*file, value, &excMsg) || excMsg.empty()) return;
  EventCenter::SendEvent(EventCenterName::OnUserDataSignError);
  LogError(excMsg);
}

std::string ReadFile(const std::string& key, const std::string& defaultValue) {
  const auto file = FileOf(key);
  std::error_code countsAsAbsent;
  // With an error code, `is_regular_file` returns false instead of throwing, so a file that cannot
  // be examined gives the default.
  return file && is_regular_file(*file, countsAsAbsent) ? Core::FileUtil::ReadFileByPath(*file)
                                                        : defaultValue;
}

}  // namespace

void Open() { SqlMgr::Init(DelayCallAction::Instance()); }

void Close() { SqlMgr::Instance().Clear(); }

void SetString(const std::string& key, const std::string& value) {
  // An exact match, not a flag test: only `Prefs | File`, which is 10, writes the preferences
  // before the file. `Default | Prefs`, which is 3, writes the file first. The last line skips the
  // preferences if they were written here.
  const bool prefsFirst = KvDataConfig::Instance().saveType == (Prefs | File);
  if (prefsFirst) Preferences::SetString(key, value);
  if (Uses(Default | File)) WriteFile(key, value);
  if (Uses(Sql)) SqlMgr::Instance().SetString(key, value);
  if (Uses(Prefs) && !prefsFirst) Preferences::SetString(key, value);
}

void SetInt(const std::string& key, int value) { SetString(key, fmt::to_string(value)); }

void SetLong(const std::string& key, std::int64_t value) { SetString(key, fmt::to_string(value)); }

void SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

void SetBool(const std::string& key, bool value) { SetString(key, value ? "1" : "0"); }

std::string GetString(const std::string& key, const std::string& defaultValue) {
  std::string value = Uses(Default | File) ? ReadFile(key, defaultValue) : defaultValue;
  // A text equal to the default counts as absent. With default "0", a file holding "0" and a
  // database holding "5", the result is "5".
  if (value == defaultValue && Uses(Sql)) value = SqlMgr::Instance().GetString(key, defaultValue);
  if (value == defaultValue && Uses(Prefs)) value = Preferences::GetString(key, defaultValue);
  return value;
}

int GetInt(const std::string& key, int defaultValue) {
  // The default makes the trip as text: with nothing stored, 7 goes in as "7" and is parsed back
  // to 7. The 0 is only for text that does not parse.
  return SceneExtensions::ToInt(GetString(key, fmt::to_string(defaultValue)), 0);
}

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
  return SceneExtensions::ToLong(GetString(key, fmt::to_string(defaultValue)), 0);
}

float GetFloat(const std::string& key, float defaultValue) {
  return SceneExtensions::ToFloat(GetString(key, fmt::to_string(defaultValue)), 0);
}

bool GetBool(const std::string& key, bool defaultValue) {
  // Only the exact text "1" is true; a stored "true" reads as false.
  return GetString(key, defaultValue ? "1" : "0") == "1";
}

bool HasKey(const std::string& key) { return SqlMgr::Instance().HasKey(key) || Preferences::HasKey(key); }

void DeleteKey(const std::string& /*key*/) { Log::i("DeleteKey 暂时未实现"); }

}  // namespace Zelvik::KvData
