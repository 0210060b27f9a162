#include <future>
#include <thread>

#include "core/store/kv_data.h"
#include "core/store/sql_data.h"
#include "core/store/sql_mgr.h"
#include "core/store/sqlite_android.h"
#include "engine/storage/files.h"
#include "host/native/sqlite_helper.h"
#include "support/app_test.h"
#include "support/shell.h"

using namespace Zelvik;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr const char* kTable =
    "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, valueFloat REAL, "
    "valueLong TEXT)";

class DatabaseTest : public AppTest {
 protected:
  DatabaseTest() { host::RegisterSqliteHelper(); }

  /// Through SQLite's own shell.
  std::string Sql(const std::string& sql, const std::string& file = "db/data.db") {
    const std::filesystem::path path = dataFolder / "zelvik" / file;
    create_directories(path.parent_path());
    return Shell("sqlite3 '" + path.string() + "' \"" + sql + "\"");
  }
  std::string Rows() { return Sql("SELECT * FROM data ORDER BY key"); }
  static SqlMgr& Db() { return SqlMgr::Instance(); }
  void Open() {
    KvData::Open();
    ASSERT_TRUE(StepUntil([] { return Db().isInit(); }));
  }

  /// Makes the real helper answer as the phone's may: from threads of its own, and only after `gate` opens.
  void AnswerFromThreads(std::shared_future<void> gate) {
    const NativeObjectPtr real = Bridge::New(PluginQueue::kPluginClass);
    NativeObject::Methods methods;
    for (const char* name : {"openDB", "closeDB", "execSQL", "updateWithSQLString", "insertWithSQLString"}) {
      methods[name] = [=](const NativeArgs& args) { return real->Call(name, args); };
    }
    for (const char* name : {"query", "exists"}) {
      methods[name] = [=, this](const NativeArgs& args) {
        const auto later = [&](const NativeArgs& result) {
          threads.emplace_back([=, callback = args[1].AsObject()] {
            gate.wait();
            callback->Call("onResult", result);
          });
          return NativeValue();
        };
        NativeArgs forwarded = args;
        forwarded[1] = NativeObject::Make({{"onResult", later}});
        return real->Call(name, forwarded);
      };
    }
    const auto make = [=](const NativeArgs&) { return NativeValue(NativeObject::Make(methods)); };
    Bridge::Register(PluginQueue::kPluginClass, NativeObject::Make({{"new", make}}));
  }

  std::vector<std::jthread> threads;
};

/// The same behaviour from both backends: true for the one behind the plugin.
class BackendTest : public DatabaseTest, public testing::WithParamInterface<bool> {
 protected:
  void Reload() {
    if (db) db->Close();
    if (GetParam()) {
      db = std::make_shared<SQLiteAndroid>();
    } else {
      db = std::make_shared<SqlData>();
    }
    bool loaded = false;
    db->LoadData([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }

  std::shared_ptr<SQLiteBase> db;
};

INSTANTIATE_TEST_SUITE_P(, BackendTest, testing::Bool());

TEST_P(BackendTest, KeepsEachTypeInItsColumn) {
  Reload();
  db->SetValue_Float("f", 0.25f);
  db->SetValue_Int("i", -7);
  db->SetValue_Long("l", 9'007'199'254'740'993);
  db->SetValue_String("s", "文本");
  Reload();
  EXPECT_EQ(Sql(".schema"), std::string(kTable) + ";\n");
  EXPECT_EQ(Rows(), "f|4|||0.25|\ni|2|-7|||\nl|3||||9007199254740993\ns|1||文本||\n");
  EXPECT_EQ(db->GetValue_Float("f", 0), 0.25f);
  EXPECT_EQ(db->GetValue_Long("i", 0), -7);
  EXPECT_EQ(db->GetValue_String("l", ""), "9007199254740993");
  EXPECT_EQ(db->GetValue_Int("absent", 5), 5);
  EXPECT_THROW(db->GetValue_Int("l", 0), std::range_error);
  EXPECT_THROW(db->GetValue_Float("s", 0), std::range_error);
}

TEST_P(BackendTest, AKeyRewrittenWithAnotherTypeReadsBackItsNewValue) {
  Reload();
  db->SetValue_Int("a", 1);
  db->SetValue_String("a", "text");
  db->SetValue_String("b", "text");
  db->SetValue_Int("b", 2);
  Reload();
  EXPECT_EQ(Rows(), "a|1||text||\nb|2|2|||\n");
  EXPECT_EQ(db->GetValue_String("a", ""), "text");
}

TEST_P(BackendTest, QuotesInKeysAndValuesAreOnlyText) {
  const std::string hostile = "x' OR '1'='1'; DROP TABLE data; --";
  Reload();
  db->SetValue_Int("bystander", 1);
  db->SetValue_Int(hostile, 2);
  db->SetValue_String(hostile, hostile);
  Reload();
  EXPECT_EQ(db->GetValue_String(hostile, ""), hostile);
  db->DeleteValue(hostile);
  Reload();
  EXPECT_EQ(Rows(), "bystander|2|1|||\n");
}

TEST_P(BackendTest, KeysAndValuesComeBackByteForByteOrAreRefusedAtOnce) {
  // The plugin's texts are Unicode: what is no UTF-8 cannot reach it, and its write changes nothing.
  const bool bytes = !GetParam();
  const std::string nul("a\0b", 3), latin1 = "caf\xe9", cut = "\xe6\x96";
  const struct {
    std::string key, text, readBack;
  } cases[] = {
      {nul, "nul in the key", "nul in the key"},
      {"nul in the text", nul, nul},
      {std::string(1, '\0'), std::string(2, '\0'), std::string(2, '\0')},
      {"文本", "\xf0\x9f\x9a\xaa", "\xf0\x9f\x9a\xaa"},
      {latin1, "latin-1 key", bytes ? "latin-1 key" : "absent"},
      {"latin-1 text", latin1, bytes ? latin1 : "1"},
      {cut, cut + "'", bytes ? cut + "'" : "absent"},
  };
  Reload();
  for (const auto& [key, text, readBack] : cases) {
    db->SetValue_Int(key, 1);
    db->SetValue_String(key, text);
    db->SetValue_Int(key + "#", 2);
    db->SetValue_String(key + "#", text);
  }
  EXPECT_THAT(TakeErrors(), SizeIs(bytes ? 0 : 4 + 2 + 4));
  Frames();
  Reload();
  for (const auto& [key, text, readBack] : cases) {
    SCOPED_TRACE(testing::PrintToString(key));
    EXPECT_EQ(db->GetValue_String(key, "absent"), readBack);
    EXPECT_EQ(db->GetValue_String(key + "#", "absent"), readBack == "1" ? "2" : readBack);
    db->DeleteValue(key);
    db->DeleteValue(key + "#");
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Frames();
  Reload();
  EXPECT_EQ(Rows(), "");
}

TEST_F(DatabaseTest, ThePluginsOwnWritersRefuseWhatItCannotCarry) {
  auto db = std::make_shared<SQLiteAndroid>();
  bool loaded = false;
  db->LoadData([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  SQLiteAndroid::ExecSQL_INSERT_String("caf\xe9", "latin-1 key");
  SQLiteAndroid::ExecSQL_UPDATE_String("latin-1 text", "caf\xe9");
  SQLiteAndroid::ExecSQL_INSERT_String("fine", "caf\xc3\xa9");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  Frames();
  EXPECT_THAT(Rows(), AllOf(HasSubstr("fine|"), Not(HasSubstr("latin-1"))));
}

TEST_P(BackendTest, AdoptsTheOlderFileOnceAndSkipsRowsOfUnknownType) {
  Sql(std::string(kTable) +
          "; INSERT INTO data (key, valueType, valueInt) VALUES ('a',2,1), ('odd',7,1), ('a',2,2)",
      "zelvik.db");
  Reload();
  EXPECT_EQ(db->GetValue_Int("a", 0), 2);
  EXPECT_FALSE(db->ContainsKey("odd"));
  db->SetValue_Int("a", 3);
  db->DeleteValue("odd");
  Frames();
  Reload();
  EXPECT_EQ(Rows(), "a|2|3|||\na|2|3|||\n");
  EXPECT_EQ(Sql("SELECT count(*) FROM data", "zelvik.db"), "3\n");
}

TEST_F(DatabaseTest, TheDirectBackendSelectsOnlyColumnsAndSurvivesBadStatements) {
  SqlData db;
  db.LoadData({});
  db.SQL_Insert_Int("a", 4);
  EXPECT_FALSE(db.SQL_Select("name FROM sqlite_master --"));
  EXPECT_EQ(db.ExecuteReader("nonsense"), nullptr);
  db.ExecuteNonQuery("SELECT 1; DROP TABLE data");
  EXPECT_THAT(LogLines(), Contains(HasSubstr("SqlData ExecuteNonQuery")));
  ASSERT_TRUE(db.SQL_Select("valueInt"));
  ASSERT_TRUE(db.SqlDataReader()->Step());
  EXPECT_EQ(db.SqlDataReader()->Int(0), 4);
}

TEST_F(DatabaseTest, ServesOnlyWhileOpenAndWritesWhatIsQueuedAtQuit) {
  KvData::Open();
  Db().SetString("early", "dropped");
  ASSERT_TRUE(StepUntil([] { return Db().isInit(); }));
  EXPECT_FALSE(Db().HasKey("early"));
  Db().SetString("", "dropped");
  Db().SetInt("a", 1);
  KvData::Close();
  EXPECT_EQ(Db().GetInt("a", 9), 9);

  Open();
  EXPECT_EQ(Db().GetInt("a", 9), 1);
  Db().SetInt("last", 2);
  EXPECT_EQ(Rows(), "a|2|1|||\n");
  app.reset();
  EXPECT_EQ(Rows(), "a|2|1|||\nlast|2|2|||\n");
}

TEST_F(DatabaseTest, AFailedCallIsLostButThoseBehindItAreMade) {
  Open();
  SQLiteAndroid::ExecSQL("nonsense");
  SQLiteAndroid::BeginTransaction();
  Db().SetInt("undone", 1);
  SQLiteAndroid::RollbackTransaction();
  Db().SetInt("a", 1);
  Frames(2);
  EXPECT_EQ(Rows(), "a|2|1|||\n");
}

TEST_F(DatabaseTest, WritesKeepTheirOrderWhenAnswersComeLateFromOtherThreads) {
  std::promise<void> gate;
  gate.set_value();
  AnswerFromThreads(gate.get_future());
  Open();
  Db().SetInt("twice", 1);
  Db().SetInt("twice", 2);
  Db().SetString("gone", "x");
  Db().DeleteValue("gone");
  Db().SetInt("back", 1);
  Db().DeleteValue("back");
  Db().SetInt("back", 3);
  KvData::Close();
  app.reset();
  EXPECT_EQ(Rows(), "back|2|3|||\ntwice|2|2|||\n");
}

TEST_F(DatabaseTest, ALoadThatEndsAfterClosingOpensNothing) {
  std::promise<void> gate;
  AnswerFromThreads(gate.get_future());
  const Object runner;
  const Routine opening = SqlMgr::Init(runner);
  Frames(2);
  Db().Clear();
  gate.set_value();
  ASSERT_TRUE(StepUntil([&] { return !opening.IsRunning(); }));
  EXPECT_FALSE(Db().isInit());
}

// A file from elsewhere may hold SQL of its own where the table should be, which would run as it is read or
// written, or pages or a header that read but fail every write, or be no database at all: none of its SQL may
// run, and the game goes on without the database until the next start makes it anew.
TEST_F(DatabaseTest, ADamagedFileOrATableNotTheGamesIsSetAsideUnreadAndNothingOfItsSchemaRuns) {
  const std::string forgedRow =
      "SELECT 'a' AS key, 1 AS valueType, NULL AS valueInt, 'forged' AS valueString, NULL AS valueFloat, "
      "NULL AS valueLong";
  const std::string table = std::string(kTable) + "; ";
  constexpr std::size_t kTablePage = 4096;
  const struct {
    std::string what, schema;
    std::string spoilt = "";          ///< written over the file at `at`
    std::size_t at = kTablePage + 1;  ///< the header of the table's page
  } cases[] = {
      {"a view in its place", "CREATE VIEW data AS " + forgedRow},
      {"a view of another case", "CREATE VIEW DaTa AS " + forgedRow},
      {"a view that never ends",
       "CREATE VIEW data AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x AS key, "
       "2 AS "
       "valueType, x AS valueInt, NULL AS valueString, NULL AS valueFloat, NULL AS valueLong FROM n"},
      {"a trigger on it", table + "CREATE TRIGGER wipe AFTER INSERT ON data BEGIN DELETE FROM data; END"},
      {"a check of its own",
       "CREATE TABLE data (key TEXT, valueType INTEGER CHECK (valueType <> 2), valueInt INTEGER, valueString "
       "TEXT, valueFloat REAL, valueLong TEXT)"},
      {"an index on an expression", table + "CREATE INDEX odd ON data (abs(valueInt))"},
      {"free space in the header of its page, which reads but takes no write",
       table + "INSERT INTO data (key, valueType, valueInt) VALUES ('a', 2, 1)", std::string("\0\x10", 2)},
      {"a header whose format version lets it open only for reading", table, "\x03", 18},
      {"no database at all", table, std::string(100, 'x'), 0},
  };
  const std::filesystem::path file = dataFolder / "zelvik/db/data.db", aside = file.string() + ".damaged";
  for (const auto& [what, schema, spoilt, at] : cases) {
    for (const bool direct : {false, true}) {
      SCOPED_TRACE(what + (direct ? ", read directly" : ""));
      Restart();
      host::RegisterSqliteHelper();
      remove(file);
      remove(aside);
      Sql(schema);
      std::string bytes = ReadWholeFile(file);
      if (!spoilt.empty()) WriteFileAtomically(file, bytes.replace(at, spoilt.size(), spoilt));

      if (direct) {
        SqlData db;
        bool loaded = false;
        db.LoadData([&] { loaded = true; });
        EXPECT_FALSE(loaded);
      } else {
        KvData::Open();
        Frames(5);
        EXPECT_FALSE(Db().isInit());
        Db().SetInt("b", 2);
        EXPECT_EQ(Db().GetString("a", "absent"), "absent");
        KvData::Close();
        Frames(2);
      }
      EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("set aside"))));
      EXPECT_EQ(ReadWholeFile(aside), bytes) << "the file was changed";
      Open();
      Db().SetInt("b", 2);
      KvData::Close();
      Frames(2);
      EXPECT_EQ(Rows(), "b|2|2|||\n");
    }
  }
}

TEST_F(DatabaseTest, AStatementThatNeverEndsIsStoppedAndALargeTableStillLoads) {
  SqlData db;
  EXPECT_FALSE(db.ExecuteScalar(
      "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT count(*) > 0 FROM n"));
  EXPECT_THAT(LogLines(), Contains(HasSubstr("interrupted")));
  db.Close();

  Sql(std::string(kTable) +
      "; WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200000) INSERT INTO data "
      "(key, valueType, valueInt) SELECT 'k' || x, 2, x FROM n");
  Open();
  EXPECT_EQ(Db().GetInt("k200000"), 200'000);
}

TEST_F(DatabaseTest, StaysClosedWithoutThePluginOrOnADamagedFile) {
  WriteFileAtomically(dataFolder / "zelvik/db/data.db", std::string(4096, 'x'));
  KvData::Open();
  Frames(5);
  EXPECT_FALSE(Db().isInit());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  EXPECT_EQ(ReadWholeFile(dataFolder / "zelvik/db/data.db.damaged"), std::string(4096, 'x'));

  Restart();
  KvData::Open();
  Frames(5);
  EXPECT_FALSE(Db().isInit());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
