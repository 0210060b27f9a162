#include "core/store/kv_data.h"

#include "core/events/event_center.h"
#include "core/store/sql_mgr.h"
#include "engine/reflect/declare.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "host/native/sqlite_helper.h"
#include "support/app_test.h"

using namespace Zelvik;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Parcel {
  int weight = 0;
};
RECORD(Parcel) { FIELDS(weight); }

class KvDataTest : public AppTest {
 protected:
  KvDataTest() {
    host::RegisterSqliteHelper();
    KvDataConfig::Instance().fileSavePath = folder;
    KvData::Open();
    Frames(2);
  }
  static void Select(int saveType) {
    KvDataConfig::Instance().saveType = static_cast<KvDataSaveType>(saveType);
  }

  const std::filesystem::path folder = temp / "store";
};

TEST_F(KvDataTest, WritesToTheSelectedStores) {
  const std::pair<int, std::string> routes[] = {{0, ""},    {1, "F"},    {2, "P"},   {3, "FP"}, {4, "S"},
                                                {5, "FS"},  {6, "SP"},   {7, "FSP"}, {8, "F"},  {10, "FP"},
                                                {12, "FS"}, {15, "FSP"}, {17, ""},   {100, ""}};
  for (const auto& [saveType, expected] : routes) {
    const std::string key = "key" + std::to_string(saveType);
    Select(saveType);
    KvData::SetString(key, "value");
    std::string written = exists(folder / key) ? "F" : "";
    if (SqlMgr::Instance().HasKey(key)) written += "S";
    if (Preferences::HasKey(key)) written += "P";
    EXPECT_EQ(written, expected) << key;
    EXPECT_EQ(KvData::GetString(key, "none"), expected.empty() ? "none" : "value") << key;
    EXPECT_EQ(KvData::HasKey(key), expected.find_first_of("SP") != std::string::npos) << key;
  }
}

TEST_F(KvDataTest, AReadGoesOnWhileTheAnswerEqualsTheDefault) {
  WriteFileAtomically(folder / "key", "file");
  SqlMgr::Instance().SetString("key", "database");
  Preferences::SetString("key", "preferences");
  Select(14);
  EXPECT_EQ(KvData::GetString("key", ""), "file");
  EXPECT_EQ(KvData::GetString("key", "file"), "database");
  Select(6);
  EXPECT_EQ(KvData::GetString("key", ""), "database");
  EXPECT_EQ(KvData::GetString("key", "database"), "preferences");
  Select(10);
  EXPECT_EQ(KvData::GetString("key", ""), "file");
}

TEST_F(KvDataTest, KeepsNumbersFlagsAndRecordsAsText) {
  KvData::SetFloat("float", 12.7f);
  KvData::SetLong("long", INT64_MIN);
  KvData::SetBool("flag", true);
  KvData::SetString("word", "true");
  KvData::SetString("record", R"({"weight": 3})");
  EXPECT_EQ(KvData::GetFloat("float"), 12.7f);
  EXPECT_EQ(KvData::GetInt("float"), 12);
  EXPECT_EQ(KvData::GetLong("long"), INT64_MIN);
  EXPECT_EQ(ReadWholeFile(folder / "flag"), "1");
  EXPECT_FALSE(KvData::GetBool("word", true));
  EXPECT_EQ(KvData::GetInt("word", 5), 0);
  EXPECT_EQ(KvData::GetInt("absent", 5), 5);
  EXPECT_EQ(KvData::GetString<Parcel>("record").value().weight, 3);
  EXPECT_FALSE(KvData::GetString<Parcel>("absent"));
}

TEST_F(KvDataTest, TheFileStoreRefusesAKeyThatIsNoPlainName) {
  WriteFileAtomically(temp / "outside", "private");
  for (const std::string& key : {std::string("../outside"), (temp / "outside").string(), std::string("a/b"),
                                 std::string(".."), std::string(), std::string("a\0b", 3)}) {
    KvData::SetString(key, "overwritten");
    EXPECT_EQ(KvData::GetString(key, "none"), "none");
    EXPECT_THAT(TakeErrors(), SizeIs(2)) << key;
  }
  EXPECT_EQ(ReadWholeFile(temp / "outside"), "private");
}

TEST_F(KvDataTest, AFailingFileStoreIsReportedAndTheOthersAreStillWritten) {
  int failures = 0;
  const Object listener;
  EventCenter::AddEvent(&listener, EventCenterName::OnUserDataSignError, [&](const auto&) { ++failures; });
  Select(3);
  // A file in place of the store's folder: no save can go below it.
  remove_all(folder);
  engine::WriteFileAtomically(folder, "no folder");
  KvData::SetString("key", "first");
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_EQ(Preferences::GetString("key"), "first");

  KvDataConfig::Instance().fileSavePath.clear();
  KvData::SetString("key", "second");
  EXPECT_EQ(KvData::GetString("key", ""), "second");
  EXPECT_THAT(TakeErrors(), ElementsAre("未配置存档路径", "未配置存档路径"));
}

}  // namespace
