/*
 * Gives the game one front for its key-value data and forwards each call to the current backend.
 * `Init` replaces the backend, starts its load and waits for a shared flag that the load's
 * callback sets. Until that flag is set, `Serves` turns calls away, so the cache is not read while
 * another thread may still be filling it.
 */
#include "core/store/sql_mgr.h"

#include "core/store/sqlite_android.h"

namespace Zelvik {

Routine SqlMgr::Init(const Object& /*runner*/) {
  SqlMgr& self = Instance();
  // The old backend queues its "closeDB" before the new one is constructed, so the new open lines
  // up behind a close that still waits.
  self.Clear();
  self.playerData = std::make_shared<SQLiteAndroid>();
  const auto loaded = self.loaded_ = std::make_shared<std::atomic<bool>>(false);
  // The release store pairs with the acquire loads here and in `isInit`: a thread that sees true
  // also sees the rows cached before it. The lambda owns its share of the flag, so it can run
  // after `Clear`.
  self.playerData->LoadData([loaded] { loaded->store(true, std::memory_order_release); });
  const Until answered{[&] { return loaded->load(std::memory_order_acquire); }};
  co_await answered;
}

// May be called with nothing open. Without its flag, `isInit` is false at once, even if an earlier
// load has yet to answer.
void SqlMgr::Clear() {
  if (playerData) playerData->Close();
  playerData.reset();
  loaded_.reset();
}

void SqlMgr::SetString(const std::string& key, const std::string& values) {
  if (Serves(key)) playerData->SetValue_String(key, values);
}

void SqlMgr::SetInt(const std::string& key, int value) {
  if (Serves(key)) playerData->SetValue_Int(key, value);
}

void SqlMgr::SetLong(const std::string& key, std::int64_t value) {
  if (Serves(key)) playerData->SetValue_Long(key, value);
}

void SqlMgr::SetFloat(const std::string& key, float value) {
  if (Serves(key)) playerData->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
  return Serves(key) ? playerData->GetValue_String(key, defaultValue) : defaultValue;
}

// The default covers only a closed database, an empty key or an absent one. A stored value that
// does not fit throws `std::range_error`: a long of 3000000000 cannot be read as an int.
int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
  return Serves(key) ? playerData->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
  return Serves(key) ? playerData->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
  return Serves(key) ? playerData->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::string& keys) {
  if (Serves(keys)) playerData->DeleteValue(keys);
}

bool SqlMgr::HasKey(const std::string& key) const { return Serves(key) && playerData->ContainsKey(key); }

}  // namespace Zelvik
