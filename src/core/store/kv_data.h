#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/json/json_util.h"
#include "core/text/type_name.h"
#include "engine/base/run_local.h"

namespace Zelvik {

/// Flags. `Default` and `File` both mean the file store.
enum class KvDataSaveType { Default = 1, Prefs = 2, Sql = 4, File = 8, NotSave = 100 };

constexpr KvDataSaveType operator|(KvDataSaveType a, KvDataSaveType b) {
  return static_cast<KvDataSaveType>(static_cast<int>(a) | static_cast<int>(b));
}

struct KvDataConfig {
  KvDataSaveType saveType = KvDataSaveType::Default;
  /// The folder of the file store, which has one file for each key.
  std::filesystem::path fileSavePath;

  static KvDataConfig& Instance() { return RunLocal<KvDataConfig>(); }
};

/// Texts under keys, in the stores that `KvDataConfig` selects. A read asks the files, the database and the
/// preferences in turn, until one has something other than the default. Main thread only.
namespace KvData {

/// Starts to open the database; until it has loaded, its writes are dropped.
void Open();
void Close();

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetBool(const std::string& key, bool value);

std::string GetString(const std::string& key, const std::string& defaultValue);
// A stored text that is no number reads as 0, not as the default.
int GetInt(const std::string& key, int defaultValue = 0);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
bool GetBool(const std::string& key, bool defaultValue = false);

/// A record from its JSON text; nothing when it is absent or cannot be read.
template <class T>
std::optional<T> GetString(const std::string& key) {
  const std::string json = GetString(key, "");
  if (json.empty()) return std::nullopt;
  return JsonUtil::FromJson<T>(json, ShortTypeName(typeid(T)));
}

/// In the database or the preferences, whatever the configuration says.
bool HasKey(const std::string& key);
/// Removes nothing: the stores only ever grow.
void DeleteKey(const std::string& key);

}  // namespace KvData
}  // namespace Zelvik
