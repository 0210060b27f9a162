// The key-value database "zelvik/db/data.db", as the store opens and lists it and the game writes and reads
// it again. A file whose table is the game's and reads to its end opens, and what is written reads back at
// the next opening; no other file opens.
#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "core/store/kv_data.h"
#include "core/store/sql_mgr.h"
#include "fuzz/fuzz_run.h"
#include "host/native/sqlite_helper.h"

namespace {

using Zelvik::SqlMgr;

/// The table as the game makes it, and as every file it wrote holds it.
constexpr const char* kTable =
    "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, valueFloat REAL, "
    "valueLong TEXT)";

void Fail(const char* what) {
  std::cerr << what << '\n';
  std::abort();
}

/// Read here as SQLite reads a file that it does not trust, apart from the game: no view, no trigger, nothing
/// from the schema of another table, every cell checked, and no statement without end. Nothing is written. A
/// header that makes SQLite take the file as read-only would lose what the game writes.
bool HoldsTheGamesTable(const std::filesystem::path& file) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(handle, sqlite3_close);
  if (opened != SQLITE_OK) return false;
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_exec(handle, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
  int left = 20'000;
  sqlite3_progress_handler(
      handle, 1000, [](void* n) { return --*static_cast<int*>(n) < 0 ? 1 : 0; }, &left);
  const auto rows = [&](const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return -1;
    int count = 0, code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        sqlite3_column_text(statement, column);
      }
      ++count;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? count : -1;
  };
  const std::string game = kTable;
  const int same =
      rows("SELECT 1 FROM sqlite_master WHERE lower(tbl_name) = 'data' AND type = 'table' AND sql = '" +
           game + "'");
  const int all = rows("SELECT 1 FROM sqlite_master WHERE lower(tbl_name) = 'data'");
  if (same < 0 || all != same || rows("SELECT 1 FROM pragma_quick_check WHERE quick_check <> 'ok'") != 0) {
    return false;
  }
  return (same == 0 || rows("SELECT * FROM data") >= 0) && sqlite3_db_readonly(handle, "main") == 0;
}

/// Opens the store as the game does, which the headless plugin answers at once.
bool Open(fuzz::Run& run) {
  Zelvik::KvData::Open();
  int frames = 0;
  run.StepUntil([&] { return SqlMgr::Instance().isInit() || ++frames > 5; });
  return SqlMgr::Instance().isInit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace KvData = Zelvik::KvData;
  fuzz::Run run;
  host::RegisterSqliteHelper();
  const std::filesystem::path file = run.data() / "zelvik/db/data.db";
  run.Write(file.lexically_relative(run.data()), fuzz::Text(data, size));
  const bool sound = HoldsTheGamesTable(file);
  Zelvik::KvDataConfig::Instance().saveType = Zelvik::KvDataSaveType::Sql;

  if (Open(run) != sound) Fail(sound ? "The game's table did not open" : "A table not the game's opened");
  if (!sound) return 0;
  const std::string mark = KvData::GetString("Mark", "") + "1";
  for (const char* key : {"a", "b", "Gold", "Mission"}) KvData::GetString(key, "");
  KvData::SetString("Mark", mark);
  KvData::SetInt("Gold", 7);
  KvData::Close();
  run.StepUntil([] { return true; });

  if (!Open(run)) Fail("The database did not open again after the game wrote it");
  if (KvData::GetString("Mark", "") != mark || KvData::GetInt("Gold") != 7) {
    Fail("What the game wrote to the database did not read back");
  }
  return 0;
}
