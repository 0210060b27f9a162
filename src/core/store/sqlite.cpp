/*
 * Wraps SQLite's C handles in owners that free them and turn error codes into exceptions. A
 * connection is hardened before any statement can use it, and its progress handler counts down an
 * allowance that each new statement refills. A statement is prepared, bound, stepped row by row
 * and read by column, in that order.
 */
#include "core/store/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "core/text/utf8.h"

namespace Zelvik {
namespace {

/// How often SQLite's machine counts what a statement has taken.
constexpr int kStepsPerCount = 1000;

int BindAt(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLite leaves the meaning of such texts undefined; blobs keep their bytes.
  if (!IsUtf8(text) || text.find('\0') != std::string::npos) {
    return sqlite3_bind_blob64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT);
  }
  // `SQLITE_TRANSIENT` makes SQLite copy the bytes, so the caller's string may be gone before the
  // statement is stepped.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindAt(sqlite3_stmt* statement, int index, std::integral auto number) {
  return sqlite3_bind_int64(statement, index, number);
}

// The float widens to a double without rounding, so 0.1f is stored as about 0.10000000149.
int BindAt(sqlite3_stmt* statement, int index, float number) {
  return sqlite3_bind_double(statement, index, number);
}

}  // namespace

// Doubles each quote inside the text, so that it cannot end the literal early: `it's` becomes
// `'it''s'`.
std::string SqlQuote(const std::string& text, char quote) {
  std::string quoted(1, quote);
  for (const char c : text) quoted.append(c == quote ? 2 : 1, c);
  return quoted + quote;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close_v2) {
  sqlite3* handle = nullptr;
  int code = sqlite3_open(file.c_str(), &handle);
  // Owned before `code` is looked at, because SQLite usually hands out a handle even when opening
  // fails, and that one must be closed too.
  handle_.reset(handle);
  for (const auto& [option, on] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                   {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                   {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                   {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                   {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}}) {
    if (code == SQLITE_OK) code = sqlite3_db_config(handle, option, on, nullptr);
  }
  if (code == SQLITE_OK)
    code = sqlite3_exec(handle, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) throw std::runtime_error(file.string() + ": " + sqlite3_errstr(code));
  // Called once per 1000 steps, and a nonzero result interrupts the statement. With 20000000 steps
  // allowed the counter starts at 20000, so the 20001st call brings it to -1 and stops the run.
  // The counter lives on the heap, so its address holds even if the connection object is moved.
  sqlite3_progress_handler(
      handle, kStepsPerCount, [](void* left) { return --*static_cast<int*>(left) < 0 ? 1 : 0; },
      stepsLeft_.get());
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const std::string& sql)
    : handle_(nullptr, sqlite3_finalize) {
  *connection.stepsLeft_ = SqliteConnection::kMostSteps / kStepsPerCount;
  sqlite3_stmt* handle = nullptr;
  // Points behind the first statement. Blanks and semicolons may follow, but "SELECT 1; SELECT 2"
  // leaves "SELECT 2" and is refused. Empty text yields no handle and is refused as well.
  const char* rest = nullptr;
  const int code =
      sqlite3_prepare_v2(connection.handle_.get(), sql.data(), static_cast<int>(sql.size()), &handle, &rest);
  handle_.reset(handle);
  if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection.handle_.get()));
  // SQLite opens a file whose header asks for a later version only for reading, which would lose every write.
  if (sqlite3_db_readonly(connection.handle_.get(), "main") == 1)
    throw std::runtime_error("the database opens only for reading");
  // A NUL ends what SQLite reads, so it leaves a rest.
  if (!handle || sql.find_first_not_of(" \t\r\n;", rest - sql.data()) != std::string::npos) {
    throw std::runtime_error("not exactly one statement");
  }
}

// An unknown name gives index 0, which SQLite rejects as out of range, so a misspelt parameter
// throws instead of staying NULL.
void SqliteStatement::Bind(const std::string& parameter, const SqlValue& value) {
  Bind(sqlite3_bind_parameter_index(handle_.get(), parameter.c_str()), value);
}

void SqliteStatement::Bind(int index, const SqlValue& value) {
  Check(std::visit([&](const auto& held) { return BindAt(handle_.get(), index, held); }, value));
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(handle_.get());
  // A row and the end are both successes, but neither is `SQLITE_OK`, so they must not reach
  // `Check`.
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(handle_.get()); }

std::string SqliteStatement::ColumnName(int column) const {
  return sqlite3_column_name(handle_.get(), column);
}

int SqliteStatement::ColumnIndex(const std::string& name) const {
  for (int column = 0; column < ColumnCount(); ++column) {
    if (ColumnName(column) == name) return column;
  }
  throw std::runtime_error("no such column: " + name);
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its length, since this call may convert the value and the byte
  // count must be that of the result. Using the count keeps NULs inside the text.
  const unsigned char* text = sqlite3_column_text(handle_.get(), column);
  return text ? std::string(text, text + sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

int SqliteStatement::Int(int column) const { return sqlite3_column_int(handle_.get(), column); }

void SqliteStatement::Check(int code) const {
  if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(handle_.get())));
}

}  // namespace Zelvik
