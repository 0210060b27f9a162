#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/singleton/singleton.h"
#include "engine/time/routine.h"

namespace Zelvik {

class SQLiteBase;

/// The key-value database. While it is closed or still loading, and for an empty key, writes are dropped and
/// reads give their defaults. Main thread only.
class SqlMgr : public Singleton<SqlMgr> {
 public:
  /// Closes what is open, then opens the database and loads it. The routine belongs to `runner`.
  static Routine Init(const Object& runner);
  /// Closes the database and drops its cache.
  void Clear();
  bool isInit() const { return loaded_ && loaded_->load(std::memory_order_acquire); }

  void SetString(const std::string& key, const std::string& values);
  void SetInt(const std::string& key, int value);
  void SetLong(const std::string& key, std::int64_t value);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  void DeleteValue(const std::string& keys);
  bool HasKey(const std::string& key) const;

 private:
  bool Serves(const std::string& key) const { return isInit() && !key.empty(); }

  std::shared_ptr<SQLiteBase> playerData;
  /// Set by the plugin's thread once the cache is full. Each backend has its own, so that the late answer to
  /// one that was dropped opens nothing.
  std::shared_ptr<std::atomic<bool>> loaded_;
};

}  // namespace Zelvik
