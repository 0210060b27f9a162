#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// Owners of SQLite's handles. Every failure throws a `std::runtime_error` with SQLite's message.
namespace Zelvik {

using SqlValue = std::variant<std::string, int, std::int64_t, float>;

/// The text as an SQL literal, or with '"' as a name. Only for where nothing can be bound.
std::string SqlQuote(const std::string& text, char quote = '\'');

/// The file is outside input, like every save: nothing that its schema holds runs (no trigger, no view, no
/// function that is not harmless), damage is looked for in every cell read, and a statement that takes more
/// than `kMostSteps` steps of SQLite's machine is stopped, so that no file holds up the game.
class SqliteConnection {
 public:
  /// Far more than reading every row of the largest table a game keeps.
  static constexpr int kMostSteps = 20'000'000;

  /// Creates the file when it is missing.
  explicit SqliteConnection(const std::filesystem::path& file);

 private:
  friend class SqliteStatement;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  /// What the statement being run may still take, in thousands of steps.
  std::unique_ptr<int> stepsLeft_ = std::make_unique<int>(0);
};

class SqliteStatement {
 public:
  /// Exactly one statement. From here on, it and any other statement of the connection still open take
  /// `kMostSteps` together, and fail with "interrupted" past that.
  SqliteStatement(SqliteConnection& connection, const std::string& sql);

  /// `parameter` is written as in the statement: "@key". A text that is no UTF-8, or holds a NUL, is bound
  /// as a blob of its bytes.
  void Bind(const std::string& parameter, const SqlValue& value);
  /// `index` counts from 1: "?1".
  void Bind(int index, const SqlValue& value);
  /// Runs it up to its next row; false when there is none.
  bool Step();

  int ColumnCount() const;
  std::string ColumnName(int column) const;
  int ColumnIndex(const std::string& name) const;
  // Of the current row. NULL reads as the empty text or as 0; a blob as its bytes.
  std::string Text(int column) const;
  int Int(int column) const;

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace Zelvik
