/*
 * Runs SQL on one SQLite database per helper object and hands rows back as JSON text. `NewHelper`
 * wraps a `SqliteHelper` in a native object whose methods share its connection. Statements are
 * made by `Prepare`, which throws until "openDB" has been called and again after "closeDB".
 * "query" and "exists" pass their result to the callback in the second argument before they
 * return.
 */
#include "host/native/sqlite_helper.h"

#include <fmt/core.h>

#include <optional>
#include <type_traits>

#include "core/store/plugin_queue.h"
#include "core/store/sqlite.h"
#include "engine/bridge/bridge.h"
#include "engine/json/json.h"

namespace host {
namespace {

using namespace engine;
using Zelvik::SqliteStatement;

/// A table's name cannot be bound, so it is quoted.
std::string Identifier(const std::string& name) { return Zelvik::SqlQuote(name, '"'); }

/// The arguments from `first` on are the values of "?1", "?2" and so on; a null one stays NULL.
void BindFrom(std::size_t first, const NativeArgs& args, SqliteStatement& statement) {
  // With `first` 2, args[2] becomes "?1" and args[3] becomes "?2", as SQLite counts parameters
  // from 1.
  for (std::size_t i = first; i < args.size(); ++i) {
    const auto value = std::visit(
        [](const auto& held) -> std::optional<Zelvik::SqlValue> {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, std::string> || std::is_same_v<Held, std::int64_t>) {
            return held;
          } else if constexpr (std::is_same_v<Held, bool>) {
            return std::int64_t{held};
          } else if constexpr (std::is_same_v<Held, double>) {
            return static_cast<float>(held);  // the table's numbers are 32-bit floats
          } else if constexpr (std::is_same_v<Held, std::monostate>) {
            return std::nullopt;
          } else {
            throw NativeError("an object cannot be bound");
          }
        },
        args[i].held());
    // A parameter that is not bound reads as NULL in SQLite, so a null argument is skipped yet
    // still uses up its number.
    if (value) statement.Bind(static_cast<int>(i - first + 1), *value);
  }
}

class SqliteHelper {
 public:
  // Opening again replaces the connection that was open before.
  void OpenDb(const NativeArgs& args) { connection_.emplace(args.at(0).AsString()); }
  void CloseDb(const NativeArgs&) { connection_.reset(); }
  void ExecSql(const NativeArgs& args) { Prepare(args, 1).Step(); }
  void Begin(const NativeArgs&) { Prepare("BEGIN").Step(); }
  void Commit(const NativeArgs&) { Prepare("COMMIT").Step(); }
  void Rollback(const NativeArgs&) { Prepare("ROLLBACK").Step(); }

  void UpdateText(const NativeArgs& args) {
    // A key that is not in the table changes no row, and nothing tells the caller so.
    WriteText("UPDATE {} SET valueString = @value WHERE key = @key", args);
  }
  void InsertText(const NativeArgs& args) {
    WriteText("INSERT INTO {} (key, valueType, valueString) VALUES (@key, 1, @value)", args);
  }

  void Query(const NativeArgs& args) {
    SqliteStatement statement = Prepare(args, 2);
    // Starting from an array makes an empty result "[]" rather than "null".
    Json rows = Json::array();
    while (statement.Step()) {
      Json& row = rows.emplace_back();
      for (int column = 0; column < statement.ColumnCount(); ++column) {
        // Values are keyed by column name, so of two columns with the same name the later one
        // stays.
        row[statement.ColumnName(column)] = statement.Text(column);
      }
    }
    // One text that is not UTF-8 must not cost every other row.
    Answer(args, rows.dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  void Exists(const NativeArgs& args) {
    // One row is enough to know. The statement is gone at the end of this line, before the
    // callback runs.
    const bool found = Prepare(args, 2).Step();
    Answer(args, found);
  }

 private:
  SqliteStatement Prepare(const std::string& sql) {
    if (!connection_) throw NativeError("the database is not open");
    return SqliteStatement(*connection_, sql);
  }
  /// The statement is the first argument, and its values follow from `values` on.
  SqliteStatement Prepare(const NativeArgs& args, std::size_t values) {
    SqliteStatement statement = Prepare(args.at(0).AsString());
    BindFrom(values, args, statement);
    return statement;
  }

  /// The arguments are the table, the value and the key.
  void WriteText(fmt::format_string<std::string> sql, const NativeArgs& args) {
    // Only the quoted table name is formatted into the text; the value and the key are bound, so
    // quotes in them do not change the statement.
    SqliteStatement statement = Prepare(fmt::format(sql, Identifier(args.at(0).AsString())));
    statement.Bind("@value", args.at(1).AsString());
    statement.Bind("@key", args.at(2).AsString());
    statement.Step();
  }

  static void Answer(const NativeArgs& args, const NativeValue& result) {
    // Without a callback object the result is dropped.
    if (const NativeObjectPtr callback = args.at(1).AsObject()) callback->Call("onResult", {result});
  }

  std::optional<Zelvik::SqliteConnection> connection_;
};

NativeValue NewHelper(const NativeArgs&) {
  const auto helper = std::make_shared<SqliteHelper>();
  const auto method = [&](void (SqliteHelper::*member)(const NativeArgs&)) -> NativeObject::Method {
    // Each method holds its own share of the helper, which therefore lives as long as one of them
    // is kept.
    return [helper, member](const NativeArgs& args) {
      (*helper.*member)(args);
      return NativeValue();
    };
  };
  return NativeObject::Make({
      {"openDB", method(&SqliteHelper::OpenDb)},
      {"closeDB", method(&SqliteHelper::CloseDb)},
      {"execSQL", method(&SqliteHelper::ExecSql)},
      {"updateWithSQLString", method(&SqliteHelper::UpdateText)},
      {"insertWithSQLString", method(&SqliteHelper::InsertText)},
      {"beginTransaction", method(&SqliteHelper::Begin)},
      {"commitTransaction", method(&SqliteHelper::Commit)},
      {"rollbackTransaction", method(&SqliteHelper::Rollback)},
      {"query", method(&SqliteHelper::Query)},
      {"exists", method(&SqliteHelper::Exists)},
  });
}

}  // namespace

void RegisterSqliteHelper() {
  Bridge::Register(Zelvik::PluginQueue::kPluginClass, NativeObject::Make({{"new", NewHelper}}));
}

}  // namespace host
