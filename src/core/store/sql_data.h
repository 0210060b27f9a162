#pragma once

#include <map>
#include <optional>

#include "core/store/sqlite_base.h"

namespace Zelvik {

/// The backend that works on the database file itself, at once. A statement that fails is a warning.
class SqlData : public SQLiteBase {
 public:
  using Parameters = std::map<std::string, SqlValue>;

  SqlData();

  void LoadData(Action callback) override;
  void Close() override;
  void DeleteValue(const std::string& key) override;

  /// The query, before its first row and valid until the next statement; null when it failed.
  SqliteStatement* ExecuteReader(const std::string& command);
  void ExecuteNonQuery(const std::string& command, const Parameters& _parmas = {});
  /// Whether the query's single result is above 0.
  bool ExecuteScalar(const std::string& command, const Parameters& _parmas = {});
  void ReleaseCommand() { SqlCommand.reset(); }
  /// The reader of the last query, while it is open.
  SqliteStatement* SqlDataReader() { return SqlCommand ? &*SqlCommand : nullptr; }

  bool ExistTable(const std::string& name);
  void SQL_CreateTable(const Columns& col, const Columns& colType);
  /// Opens a reader on one column of all rows. Anything but a name of `COL_NAMES` is refused.
  bool SQL_Select(const std::string& key);
  void SQL_Delete(const std::string& key);

  void SQL_Insert_String(const std::string& key, const std::string& value) { Insert(key, value); }
  void SQL_Insert_Int(const std::string& key, int value) { Insert(key, value); }
  void SQL_Insert_Long(const std::string& key, std::int64_t value) { Insert(key, value); }
  void SQL_Insert_Float(const std::string& key, float value) { Insert(key, value); }
  void SQL_Update_String(const std::string& key, const std::string& value) { Update(key, value); }
  void SQL_Update_Int(const std::string& key, int value) { Update(key, value); }
  void SQL_Update_Long(const std::string& key, std::int64_t value) { Update(key, value); }
  void SQL_Update_Float(const std::string& key, float value) { Update(key, value); }

 private:
  bool Store(const std::string& key, const SqlValue& value) override;
  void Insert(const std::string& key, const SqlValue& value);
  void Update(const std::string& key, const SqlValue& value);
  SqliteStatement& Prepare(const std::string& command, const Parameters& parameters);
  /// Turns a failure into a warning under the operation's name.
  void Attempt(const std::string& operation, const Action& work);

  std::optional<SqliteConnection> SqlConnection;
  std::optional<SqliteStatement> SqlCommand;
};

}  // namespace Zelvik
