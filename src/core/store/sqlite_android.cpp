#include "core/store/sqlite_android.h"

#include <fmt/format.h>

#include <cmath>

#include "core/store/string_util.h"
#include "core/timers/time_mgr.h"
#include "engine/base/log.h"
#include "engine/json/json.h"

// The plugin binds nothing but the texts of its two text writes; elsewhere keys and numbers are literals.
namespace Zelvik {
namespace {

PluginQueue::Call PluginCall(std::string method, NativeArgs args = {}) {
  return [method = std::move(method), args = std::move(args)](NativeObject& plugin) {
    plugin.Call(method, args);
  };
}

std::string NumberLiteral(const SqlValue& value) {
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
    return std::isnan(*number) ? "NULL" : *number > 0 ? "9e999" : "-9e999";
  }
  return std::visit([](const auto& number) { return fmt::to_string(number); }, value);
}

std::string ForKey(std::string_view verb, const std::string& key) {
  return StringUtil::Concat(verb, SQLiteBase::tableName, " WHERE key = ", SqlQuote(key));
}

}  // namespace

SQLiteAndroid::SQLiteAndroid() {
  const std::string path = GetDataPath(PATH_DATABASE);
  PluginQueue& queue = PluginQueue::Instance();
  NativeObject& plugin = queue.sqlitePlugin();
  if (queue.IsIdle()) {
    plugin.Call("openDB", {path});
  } else {
    OpenDB(path);  // behind the "closeDB" of the backend before, which would otherwise close this one
  }
  TimeMgr::Instance().ActionUpdate([](float) {
    Update();
    return false;
  });
}

void SQLiteAndroid::LoadData(Action callback) {
  ExistTable(COL_NAMES, COL_TYPES);
  Query(LoadStatement(), [self = shared_from_this(), callback](const std::string& json) {
    try {
      self->CacheRows(json);
    } catch (const Json::exception& error) {
      // The parser's message would quote the stored values.
      return LogError(fmt::format("The database's rows cannot be read (JSON error {})", error.id));
    }
    if (callback) callback();
  });
}

void SQLiteAndroid::CacheRows(const std::string& json) {
  const Json rows = Json::parse(json);
  for (const Json& row : rows.get_ref<const Json::array_t&>()) {
    CacheRow([&](const std::string& column) { return row.at(column).get<std::string>(); });
  }
}

void SQLiteAndroid::Store(const std::string& key, const SqlValue& value) {
  if (ContainsKey(key)) return RunOnMainThread(UpdateCall(key, value));
  PluginQueue::Instance().PushProbe(ForKey("SELECT * FROM ", key), UpdateCall(key, value),
                                    InsertCall(key, value));
}

void SQLiteAndroid::DeleteValue(const std::string& key) {
  SQLiteBase::DeleteValue(key);
  ExecSQL(ForKey("DELETE FROM ", key));
}

PluginQueue::Call SQLiteAndroid::InsertCall(const std::string& key, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return PluginCall("insertWithSQLString", {tableName, *text, key});
  }
  return PluginCall("execSQL", {InsertStatement(TypeOf(value), SqlQuote(key), NumberLiteral(value))});
}

PluginQueue::Call SQLiteAndroid::UpdateCall(const std::string& key, const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) {
    return PluginCall("execSQL", {UpdateStatement(TypeOf(value), SqlQuote(key), NumberLiteral(value))});
  }
  return [key, text = *text](NativeObject& plugin) {
    plugin.Call("updateWithSQLString", {tableName, text, key});
    // That sets the text alone, and the row may have held a number.
    plugin.Call("execSQL", {UpdateStatement(EDataType::String, SqlQuote(key), _VALUE_STRING)});
  };
}

void SQLiteAndroid::OpenDB(const std::string& path) { RunOnMainThread(PluginCall("openDB", {path})); }

void SQLiteAndroid::CloseDB() { RunOnMainThread(PluginCall("closeDB")); }

void SQLiteAndroid::ExecSQL(const std::string& sql) { RunOnMainThread(PluginCall("execSQL", {sql})); }

void SQLiteAndroid::ExecSQL_UPDATE_String(const std::string& key, const std::string& value) {
  RunOnMainThread(UpdateCall(key, value));
}

void SQLiteAndroid::ExecSQL_INSERT_String(const std::string& key, const std::string& value) {
  RunOnMainThread(InsertCall(key, value));
}

void SQLiteAndroid::BeginTransaction() { RunOnMainThread(PluginCall("beginTransaction")); }

void SQLiteAndroid::CommitTransaction() { RunOnMainThread(PluginCall("commitTransaction")); }

void SQLiteAndroid::RollbackTransaction() { RunOnMainThread(PluginCall("rollbackTransaction")); }

void SQLiteAndroid::Query(const std::string& sql, std::function<void(const std::string&)> callback) {
  if (callback) RunOnMainThread(PluginCall("query", {sql, QueryCallbackProxy(std::move(callback))}));
}

void SQLiteAndroid::ExistsData(const std::string& sql, std::function<void(bool)> callback) {
  if (callback) RunOnMainThread(PluginCall("exists", {sql, ExistsCallbackProxy(std::move(callback))}));
}

void SQLiteAndroid::ExistTable(const Columns& names, const Columns& types) {
  const std::string columns = ColumnList(names, types);
  if (!columns.empty()) ExecSQL(StringUtil::Concat("CREATE TABLE IF NOT EXISTS ", tableName, " ", columns));
}

}  // namespace Zelvik
