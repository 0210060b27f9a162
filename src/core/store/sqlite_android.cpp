#include "core/store/sqlite_android.h"

#include <fmt/format.h>

#include "core/store/string_util.h"
#include "core/text/utf8.h"
#include "core/timers/time_mgr.h"
#include "engine/base/log.h"
#include "engine/json/json.h"

// Keys and values reach the plugin as the values of parameters, never as statement text.
namespace Zelvik {
namespace {

PluginQueue::Call PluginCall(std::string method, NativeArgs args = {}) {
  return [method = std::move(method), args = std::move(args)](NativeObject& plugin) {
    plugin.Call(method, args);
  };
}

NativeValue Native(const SqlValue& value) {
  return std::visit([](const auto& held) { return NativeValue(held); }, value);
}

/// Numbers, and texts that are UTF-8.
bool PluginCarries(const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return !text || IsUtf8(*text);
}

/// A write that the plugin would alter is refused at once, and said so.
bool PluginTakes(const std::string& key, const SqlValue& value) {
  if (IsUtf8(key) && PluginCarries(value)) return true;
  LogError("The database was not written: its plugin takes only UTF-8 keys and texts");
  return false;
}

}  // namespace

SQLiteAndroid::SQLiteAndroid() : file_(GetDataPath(PATH_DATABASE)) {
  const std::string path = file_.string();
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
  // A view or a trigger of the file's would run its own SQL in the plugin, which may not refuse it, and
  // damaged pages may read but not take the writes. So the file is looked at before anything is written,
  // even the table that it lacks.
  const auto cache = [self = shared_from_this(), callback](const std::string& json) {
    try {
      self->CacheRows(json);
    } catch (const Json::exception& error) {
      // The parser's message would quote the stored values.
      return LogError(fmt::format("The database's rows cannot be read (JSON error {})", error.id));
    }
    if (callback) callback();
  };
  const auto load = [load = QueryCall(LoadStatement(), cache)](NativeObject& plugin) {
    plugin.Call("execSQL", {CreateStatement()});
    load(plugin);
  };
  // A file that the check cannot even read is no database of the game's either.
  const auto setAside = [file = file_](NativeObject&) { SetAsideDamaged(file); };
  PluginQueue::Instance().PushProbe(DamageStatement(), {TableStatement()}, setAside, load, setAside);
}

void SQLiteAndroid::CacheRows(const std::string& json) {
  const Json rows = Json::parse(json);
  for (const Json& row : rows.get_ref<const Json::array_t&>()) {
    CacheRow([&](const std::string& column) { return row.at(column).get<std::string>(); });
  }
}

bool SQLiteAndroid::Store(const std::string& key, const SqlValue& value) {
  if (!PluginTakes(key, value)) return false;
  if (ContainsKey(key)) {
    RunOnMainThread(UpdateCall(key, value));
  } else {
    PluginQueue::Instance().PushProbe(ProbeStatement(), {key}, UpdateCall(key, value),
                                      InsertCall(key, value));
  }
  return true;
}

void SQLiteAndroid::DeleteValue(const std::string& key) {
  SQLiteBase::DeleteValue(key);
  if (IsUtf8(key)) ExecSQL(DeleteStatement(), {key});  // nothing else was stored
}

PluginQueue::Call SQLiteAndroid::InsertCall(const std::string& key, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return PluginCall("insertWithSQLString", {tableName, *text, key});
  }
  return PluginCall("execSQL",
                    {InsertStatement(TypeOf(value), kKeyParameter, kValueParameter), key, Native(value)});
}

PluginQueue::Call SQLiteAndroid::UpdateCall(const std::string& key, const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) {
    return PluginCall("execSQL",
                      {UpdateStatement(TypeOf(value), kKeyParameter, kValueParameter), key, Native(value)});
  }
  return [key, text = *text](NativeObject& plugin) {
    plugin.Call("updateWithSQLString", {tableName, text, key});
    // That sets the text alone, and the row may have held a number.
    plugin.Call("execSQL", {UpdateStatement(EDataType::String, kKeyParameter, _VALUE_STRING), key});
  };
}

void SQLiteAndroid::OpenDB(const std::string& path) { RunOnMainThread(PluginCall("openDB", {path})); }

void SQLiteAndroid::CloseDB() { RunOnMainThread(PluginCall("closeDB")); }

void SQLiteAndroid::ExecSQL(const std::string& sql, NativeArgs values) {
  values.insert(values.begin(), sql);
  RunOnMainThread(PluginCall("execSQL", std::move(values)));
}

void SQLiteAndroid::ExecSQL_UPDATE_String(const std::string& key, const std::string& value) {
  if (PluginTakes(key, value)) RunOnMainThread(UpdateCall(key, value));
}

void SQLiteAndroid::ExecSQL_INSERT_String(const std::string& key, const std::string& value) {
  if (PluginTakes(key, value)) RunOnMainThread(InsertCall(key, value));
}

void SQLiteAndroid::BeginTransaction() { RunOnMainThread(PluginCall("beginTransaction")); }

void SQLiteAndroid::CommitTransaction() { RunOnMainThread(PluginCall("commitTransaction")); }

void SQLiteAndroid::RollbackTransaction() { RunOnMainThread(PluginCall("rollbackTransaction")); }

PluginQueue::Call SQLiteAndroid::QueryCall(const std::string& sql,
                                           std::function<void(const std::string&)> callback) {
  return PluginCall("query", {sql, QueryCallbackProxy(std::move(callback))});
}

void SQLiteAndroid::Query(const std::string& sql, std::function<void(const std::string&)> callback) {
  if (callback) RunOnMainThread(QueryCall(sql, std::move(callback)));
}

void SQLiteAndroid::ExistsData(const std::string& sql, std::function<void(bool)> callback) {
  if (callback) RunOnMainThread(PluginCall("exists", {sql, ExistsCallbackProxy(std::move(callback))}));
}

std::string SQLiteAndroid::CreateStatement(const Columns& names, const Columns& types) {
  const std::string columns = ColumnList(names, types);
  return columns.empty() ? "" : StringUtil::Concat("CREATE TABLE IF NOT EXISTS ", tableName, " ", columns);
}

void SQLiteAndroid::ExistTable(const Columns& names, const Columns& types) {
  if (const std::string sql = CreateStatement(names, types); !sql.empty()) ExecSQL(sql);
}

}  // namespace Zelvik
