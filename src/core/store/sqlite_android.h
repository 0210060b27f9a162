#pragma once

#include "core/store/plugin_queue.h"
#include "core/store/sqlite_base.h"

namespace Zelvik {

/// The backend that goes through the platform's SQLite plugin, so that no caller waits for the database.
/// Hold it by `std::shared_ptr`: a load keeps it alive until the plugin has answered.
class SQLiteAndroid : public SQLiteBase, public std::enable_shared_from_this<SQLiteAndroid> {
 public:
  /// Opens the database. Throws a `NativeError` without the plugin.
  SQLiteAndroid();

  /// `callback` may run on a thread of the plugin, and never runs when the answer cannot be read or the table
  /// is not the game's.
  void LoadData(Action callback) override;
  void Close() override { CloseDB(); }
  void DeleteValue(const std::string& key) override;

  // Each of these queues a call of the plugin.
  static void OpenDB(const std::string& path);
  static void CloseDB();
  /// `values` are those of the statement's "?1", "?2"...
  static void ExecSQL(const std::string& sql, NativeArgs values = {});
  /// These two refuse, as every write does, what the plugin cannot carry.
  static void ExecSQL_UPDATE_String(const std::string& key, const std::string& value);
  static void ExecSQL_INSERT_String(const std::string& key, const std::string& value);
  static void BeginTransaction();
  static void CommitTransaction();
  static void RollbackTransaction();
  /// The answer is a JSON array with an object of texts for each row.
  static void Query(const std::string& sql, std::function<void(const std::string&)> callback);
  static void ExistsData(const std::string& sql, std::function<void(bool)> callback);
  static void ExistTable(const Columns& names, const Columns& types);
  static void RunOnMainThread(PluginQueue::Call action) { PluginQueue::Instance().Push(std::move(action)); }

  /// The drain of each frame.
  static void Update() { PluginQueue::Instance().Drain(); }

 private:
  /// Refuses what the plugin cannot carry: its texts are Unicode.
  bool Store(const std::string& key, const SqlValue& value) override;
  void CacheRows(const std::string& json);
  /// Empty, after an error line, when the lists differ in length.
  static std::string CreateStatement(const Columns& names = COL_NAMES, const Columns& types = COL_TYPES);
  static PluginQueue::Call QueryCall(const std::string& sql,
                                     std::function<void(const std::string&)> callback);
  static PluginQueue::Call InsertCall(const std::string& key, const SqlValue& value);
  static PluginQueue::Call UpdateCall(const std::string& key, const SqlValue& value);

  std::filesystem::path file_;
};

}  // namespace Zelvik
