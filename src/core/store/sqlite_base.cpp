/*
 * Holds what the database backends share: a typed cache in memory, the SQL for the key-value table
 * and the place of the file. A write goes to the backend's `Store` first and enters the cache only
 * if accepted, while reads are answered from the cache alone. Stored values keep their own type
 * and are converted when read as another. On loading, a backend hands over each row through a
 * function that gives a column's text.
 */
#include "core/store/sqlite_base.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/files/file_util.h"
#include "core/text/conversions.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace Zelvik {
namespace {

using EDataType = SQLiteBase::EDataType;

const std::string& ValueColumn(EDataType type) {
  switch (type) {
    case EDataType::Int: return SQLiteBase::_VALUE_INT;
    case EDataType::Long: return SQLiteBase::_VALUE_LONG;
    case EDataType::Float: return SQLiteBase::_VALUE_FLOAT;
    default: return SQLiteBase::_VALUE_STRING;
  }
}

// The order of the branches matters: text as the target or source is settled first, so the numeric
// branches below see numbers only. Empty means that the value has no counterpart in `To`.
template <class To, class From>
std::optional<To> Convert(const From& value) {
  if constexpr (std::same_as<To, std::string>) {
    return fmt::to_string(value);
  } else if constexpr (std::same_as<From, std::string>) {
    return ParseNumber<To>(value);
  } else if constexpr (std::same_as<To, float>) {
    // Large integers lose digits here without an error: 16777217 becomes 16777216.
    return static_cast<float>(value);
  } else if constexpr (std::same_as<From, float>) {
    // Beyond this bound `llrint` has no defined result, and NaN fails the comparison too. In the
    // default rounding mode ties go to the even number, so 2.5f gives 2. The recursive call then
    // checks the range of `To`: 3e9f fits a 64-bit integer but not an int.
    return std::abs(value) < 0x1p63f ? Convert<To>(std::llrint(value)) : std::nullopt;
  } else {
    return std::in_range<To>(value) ? std::optional(static_cast<To>(value)) : std::nullopt;
  }
}

}  // namespace

// A refused write leaves the old cached value in place, so readers do not see what the backend did
// not take.
void SQLiteBase::SetValue(const std::string& key, const SqlValue& value) {
  if (Store(key, value)) dataHashTable[key] = value;
}

template <class T>
T SQLiteBase::GetValue(const std::string& key, T defaultValue) const {
  const auto found = dataHashTable.find(key);
  if (found == dataHashTable.end()) return defaultValue;
  const auto converted = std::visit([](const auto& value) { return Convert<T>(value); }, found->second);
  // A value that cannot be converted is an error, not a missing key, so the default does not hide
  // it.
  if (!converted) throw std::range_error(fmt::format("The value of \"{}\" is no number of that type", key));
  return *converted;
}

std::string SQLiteBase::GetValue_String(const std::string& key, const std::string& defaultValue) const {
  return GetValue(key, defaultValue);
}

int SQLiteBase::GetValue_Int(const std::string& key, int defaultValue) const {
  return GetValue(key, defaultValue);
}

std::int64_t SQLiteBase::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
  return GetValue(key, defaultValue);
}

float SQLiteBase::GetValue_Float(const std::string& key, float defaultValue) const {
  return GetValue(key, defaultValue);
}

std::filesystem::path SQLiteBase::GetDataPath(const std::string& databasePath) {
  const std::filesystem::path folder = App::Current().folders().data / "zelvik";
  const std::filesystem::path legacy = folder / databasePath;
  std::filesystem::path file = folder / "db" / "data.db";
  engine::MakeFolders(file.parent_path());
  // Copies the legacy file only while the new one is absent. Without that second test, each start
  // would overwrite newer data with the old file. The folder must exist by now.
  if (exists(legacy) && !exists(file)) Core::FileUtil::CopyFile(legacy, file, true);
  return file;
}

void SQLiteBase::CacheRow(const std::function<std::string(const std::string&)>& text) {
  const std::string key = text(_KEY);
  // The type column decides which value column is read. A number that matches no case adds nothing
  // to the cache, and a key that occurs twice keeps its later row.
  switch (static_cast<EDataType>(SceneExtensions::ToInt(text(_VALUE_TYPE), 0))) {
    case EDataType::String: dataHashTable[key] = text(_VALUE_STRING); break;
    case EDataType::Int: dataHashTable[key] = SceneExtensions::ToInt(text(_VALUE_INT), 0); break;
    case EDataType::Long: dataHashTable[key] = SceneExtensions::ToLong(text(_VALUE_LONG), 0); break;
    case EDataType::Float: dataHashTable[key] = SceneExtensions::ToFloat(text(_VALUE_FLOAT), 0); break;
  }
}

void SQLiteBase::SetAsideDamaged(const std::filesystem::path& file) {
  LogError(fmt::format("The database {} is damaged and has been set aside", file.string()));
  SetAside(file);
}

// `key` and `value` go into the SQL unquoted, so callers pass parameter names and bind the data.
std::string SQLiteBase::InsertStatement(EDataType type, const std::string& key, const std::string& value) {
  return fmt::format("INSERT INTO {} ({}, {}, {}) VALUES ({}, {}, {})", tableName, _KEY, _VALUE_TYPE,
                     ValueColumn(type), key, static_cast<int>(type), value);
}

std::string SQLiteBase::UpdateStatement(EDataType type, const std::string& key, const std::string& value) {
  std::string sql = fmt::format("UPDATE {} SET {} = {}", tableName, _VALUE_TYPE, static_cast<int>(type));
  for (const std::string& column : {_VALUE_INT, _VALUE_STRING, _VALUE_FLOAT, _VALUE_LONG}) {
    // Sets the column of the type and clears the other three, so a row that changes from int to
    // text keeps no old number. `value` may also be a column's own name, which leaves that column
    // as it is.
    sql += fmt::format(", {} = {}", column, column == ValueColumn(type) ? value : "NULL");
  }
  return sql + fmt::format(" WHERE {} = {}", _KEY, key);
}

// Names {a, b} with types {INTEGER, TEXT} give "(a INTEGER, b TEXT)". Callers take an empty result
// as the sign to run no statement.
std::string SQLiteBase::ColumnList(const Columns& names, const Columns& types) {
  if (names.size() != types.size()) {
    LogError("col Count != col Type Count.");
    return {};
  }
  Columns columns;
  for (std::size_t i = 0; i < names.size(); ++i) columns.push_back(names[i] + " " + types[i]);
  return fmt::format("({})", fmt::join(columns, ", "));
}

}  // namespace Zelvik
