/*
 * Runs its SQL directly on the database file, on the caller's thread, and turns failed statements
 * into log warnings. Every statement passes through `Prepare`, which keeps one current statement
 * at a time, so a reader dies as soon as the next one is prepared. `LoadData` checks the file for
 * damage first, then either creates the table or fills the base class's cache from its rows.
 * Writes consult that cache to choose between an insert and an update.
 */
#include "core/store/sql_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/log.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"

namespace Zelvik {

// A failed open leaves `SqlConnection` empty. The object still exists, and each later `Prepare`
// throws, which `Attempt` logs.
SqlData::SqlData() {
  try {
    SqlConnection.emplace(GetDataPath(PATH_DATABASE));
  } catch (const std::exception& error) {
    LogInfo(error.what());
  }
}

void SqlData::LoadData(Action callback) {
  // A file that the check cannot even read is no database of the game's either.
  std::optional<bool> damaged;
  // A row from the check means damage. If the check throws, `damaged` stays empty and counts as
  // true below, so the file is set aside and `callback` is not called.
  Attempt("LoadData", [&] {
    damaged = Prepare(DamageStatement(), {{kKeyParameter, TableStatement()}}).Step();
  });
  ReleaseCommand();
  if (damaged.value_or(true)) return SetAsideDamaged(GetDataPath(PATH_DATABASE));
  if (!ExistTable(tableName)) {
    SQL_CreateTable(COL_NAMES, COL_TYPES);
  } else if (SqliteStatement* reader = ExecuteReader(LoadStatement())) {
    // A row that fails ends the loop, but the rows cached before it stay and `callback` still
    // runs.
    Attempt("ExecuteReader", [&] {
      while (reader->Step()) {
        CacheRow([&](const std::string& column) { return reader->Text(reader->ColumnIndex(column)); });
      }
    });
    ReleaseCommand();
  }
  if (callback) callback();
}

// The statement goes before its connection: `sqlite3_close_v2` would otherwise put off the real
// close until the last statement is finalized.
void SqlData::Close() {
  ReleaseCommand();
  SqlConnection.reset();
}

void SqlData::DeleteValue(const std::string& key) {
  SQLiteBase::DeleteValue(key);
  SQL_Delete(key);
}

SqliteStatement* SqlData::ExecuteReader(const std::string& command) {
  Attempt("ExecuteReader", [&] { Prepare(command, {}); });
  return SqlDataReader();
}

void SqlData::ExecuteNonQuery(const std::string& command, const Parameters& _parmas) {
  if (!engine::StillHeld()) return;  // the database lies in a data folder that is no longer this game's
  Attempt("ExecuteNonQuery", [&] { Prepare(command, _parmas).Step(); });
  ReleaseCommand();
}

// No row and a failure both give false. For `ExistTable` this means that a failed lookup reads as
// a missing table.
bool SqlData::ExecuteScalar(const std::string& command, const Parameters& _parmas) {
  bool positive = false;
  Attempt("ExecuteScalar", [&] {
    SqliteStatement& query = Prepare(command, _parmas);
    positive = query.Step() && query.Int(0) > 0;
  });
  ReleaseCommand();
  return positive;
}

bool SqlData::ExistTable(const std::string& name) {
  return ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = @name",
                       {{"@name", name}});
}

void SqlData::SQL_CreateTable(const Columns& col, const Columns& colType) {
  const std::string columns = ColumnList(col, colType);
  if (!columns.empty()) ExecuteNonQuery("CREATE TABLE " + tableName + " " + columns);
}

bool SqlData::SQL_Select(const std::string& key) {
  // A column name cannot be bound as a parameter and goes into the SQL as it stands, so only names
  // from the fixed list pass.
  if (std::ranges::find(COL_NAMES, key) == COL_NAMES.end()) {
    Log::w("SqlData SQL_Select", "no such column: " + key);
    return false;
  }
  return ExecuteReader("SELECT " + key + " FROM " + tableName) != nullptr;
}

void SqlData::SQL_Delete(const std::string& key) {
  ExecuteNonQuery(DeleteStatement(), {{kKeyParameter, key}});
}

// The cache is updated only after this returns, so `ContainsKey` still tells whether the key was
// there before: the first write of a key inserts, the second updates. The result is true even when
// the statement ended as a warning, so `SetValue` caches the value anyway.
bool SqlData::Store(const std::string& key, const SqlValue& value) {
  ContainsKey(key) ? Update(key, value) : Insert(key, value);
  return true;
}

void SqlData::Insert(const std::string& key, const SqlValue& value) {
  ExecuteNonQuery(InsertStatement(TypeOf(value), kKeyParameter, kValueParameter),
                  {{kKeyParameter, key}, {kValueParameter, value}});
}

void SqlData::Update(const std::string& key, const SqlValue& value) {
  ExecuteNonQuery(UpdateStatement(TypeOf(value), kKeyParameter, kValueParameter),
                  {{kKeyParameter, key}, {kValueParameter, value}});
}

SqliteStatement& SqlData::Prepare(const std::string& command, const Parameters& parameters) {
  // Finalizes the previous statement even if the new one then fails, so `ExecuteReader` gives null
  // rather than a stale reader.
  ReleaseCommand();
  if (!SqlConnection) throw std::runtime_error("the database is not open");
  SqliteStatement& statement = SqlCommand.emplace(*SqlConnection, command);
  for (const auto& [name, value] : parameters) statement.Bind(name, value);
  return statement;
}

void SqlData::Attempt(const std::string& operation, const Action& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::w("SqlData " + operation, error.what());
  }
}

}  // namespace Zelvik
