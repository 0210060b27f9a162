#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/namespaces.h"
#include "core/store/sqlite.h"
#include "engine/base/action.h"

namespace Zelvik {

/// What the two backends of the key-value database share: the table's format, and the cache that answers
/// every read.
class SQLiteBase {
 public:
  enum class EDataType { String = 1, Int, Long, Float };
  using Columns = std::vector<std::string>;

  /// The file name that older installations used.
  static inline const std::string PATH_DATABASE = "zelvik.db";
  static inline const std::string tableName = "data";
  static inline const std::string _KEY = "key", _VALUE_TYPE = "valueType", _VALUE_INT = "valueInt",
                                  _VALUE_STRING = "valueString", _VALUE_FLOAT = "valueFloat",
                                  _VALUE_LONG = "valueLong";
  static inline const Columns COL_NAMES{_KEY,          _VALUE_TYPE,  _VALUE_INT,
                                        _VALUE_STRING, _VALUE_FLOAT, _VALUE_LONG};
  static inline const Columns COL_TYPES{"TEXT", "INTEGER", "INTEGER", "TEXT", "REAL", "TEXT"};

  virtual ~SQLiteBase() = default;

  /// Fills the cache from the table, which is made if it is missing, and then calls `callback`. A damaged
  /// file (see `DamageStatement()`) is left unread and set aside, and `callback` is not called.
  virtual void LoadData(Action callback) = 0;
  virtual void Close() = 0;

  void SetValue_String(const std::string& key, const std::string& value) { SetValue(key, value); }
  void SetValue_Int(const std::string& key, int value) { SetValue(key, value); }
  void SetValue_Long(const std::string& key, std::int64_t value) { SetValue(key, value); }
  void SetValue_Float(const std::string& key, float value) { SetValue(key, value); }
  bool ContainsKey(const std::string& key) const { return dataHashTable.contains(key); }
  virtual void DeleteValue(const std::string& key) { dataHashTable.erase(key); }

  // A value of another type is converted; one that does not convert throws a `std::range_error`.
  std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
  int GetValue_Int(const std::string& key, int defaultValue) const;
  std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue) const;
  float GetValue_Float(const std::string& key, float defaultValue) const;

  /// The database file. While it is missing, the older file `databasePath` is copied there.
  static std::filesystem::path GetDataPath(const std::string& databasePath);

 protected:
  /// Puts the value into the table; the cache does not hold it yet. False, after an error line, when the
  /// backend cannot keep it, which leaves the cache as it was.
  virtual bool Store(const std::string& key, const SqlValue& value) = 0;
  /// Caches one row. `text` gives the content of a column by its name.
  void CacheRow(const std::function<std::string(const std::string&)>& text);

  // The statements. `key` and `value` are SQL expressions: parameters, or a column's name.
  static inline const std::string kKeyParameter = "?1", kValueParameter = "?2";
  static EDataType TypeOf(const SqlValue& value) { return static_cast<EDataType>(value.index() + 1); }
  static std::string LoadStatement() { return "SELECT * FROM " + tableName; }
  static std::string ProbeStatement() { return LoadStatement() + " WHERE " + _KEY + " = " + kKeyParameter; }
  static std::string DeleteStatement() {
    return "DELETE FROM " + tableName + " WHERE " + _KEY + " = " + kKeyParameter;
  }
  /// Yields a row when the file is damaged: when its pages do not hold together, or its schema has anything
  /// of the table but the table that the game makes, such as a view, a trigger or an index in its place or on
  /// it, or other columns. `kKeyParameter` is `TableStatement()`.
  static std::string DamageStatement() {
    return "SELECT 1 FROM sqlite_master WHERE tbl_name = '" + tableName +
           "' COLLATE NOCASE AND NOT (type = 'table' AND sql = " + kKeyParameter +
           ") UNION ALL SELECT 1 FROM pragma_quick_check WHERE quick_check <> 'ok'";
  }
  static std::string TableStatement() {
    return "CREATE TABLE " + tableName + " " + ColumnList(COL_NAMES, COL_TYPES);
  }
  /// Names the file that `DamageStatement()` finds in an error line and sets it aside, so that the next
  /// opening makes the table anew; what its schema holds is never run.
  static void SetAsideDamaged(const std::filesystem::path& file);
  static std::string InsertStatement(EDataType type, const std::string& key, const std::string& value);
  /// Also sets the row's type and empties the value columns of the other types.
  static std::string UpdateStatement(EDataType type, const std::string& key, const std::string& value);
  /// "(name TYPE, ...)"; empty, after an error line, when the lists differ in length.
  static std::string ColumnList(const Columns& names, const Columns& types);

 private:
  void SetValue(const std::string& key, const SqlValue& value);
  template <class T>
  T GetValue(const std::string& key, T defaultValue) const;

  std::unordered_map<std::string, SqlValue> dataHashTable;
};

}  // namespace Zelvik
