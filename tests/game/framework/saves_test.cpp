/*
 * Changes settings, counters, the language and the record of fails through the running game, then
 * checks them with script steps or in the raw file. The tests on saving share the Setting file in
 * dataFolder with the game, and a restart step makes the game load it afresh. The last test needs
 * no running game and checks the table of fails alone.
 */
#include <set>

#include "engine/storage/files.h"
#include "game/data/game_data_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/ui_root.h"
#include "levels/common/mission_table.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

using namespace GameDataManager;
using SavesTest = GameTest;

TEST_F(SavesTest, TheSettingFileKeepsItsKeysInTheOrderTheyCameBehindAByteOrderMark) {
  SaveSetting("b", "1");
  SaveSetting("a", "");
  // A repeated key keeps its first place and takes the newest value, so b, a, b leaves the keys b,
  // a with the values "0" and "".
  SaveSetting("b", "0");
  EXPECT_EQ(ReadWholeFile(dataFolder / "Setting"),
            "\xEF\xBB\xBF"
            R"({"keys":["b","a"],"values":["0",""]})");
  Play("restart");
  // Stored text reads as true even when it is "0", and stored empty text reads as false although
  // the default is true. The default counts for an absent key.
  EXPECT_TRUE(GetSetttingData("b", false));
  EXPECT_FALSE(GetSetttingData("a", true));
  EXPECT_TRUE(GetSetttingData("absent", true));
}

TEST_F(SavesTest, CountersCountAndOneThatIsNoNumberIsLeftAlone) {
  SaveCollect("Odd", "many");
  for (const char* key : {"CollectM25", "Absent", "Odd"}) IsAddCollect(key);
  Play("expect collect CollectM25 1\nexpect collect Absent 2\nexpect collect Odd many\nexpect error Odd");
}

TEST_F(SavesTest, AHalfWrittenSettingFileGivesTheMessageAndAPlayableGame) {
  // The bad byte 0xFF stands at offset 25 counted from zero, so the message below calls it byte
  // 26.
  WriteFileAtomically(dataFolder / "Setting", "{\"keys\":[\"HasGuide\"],\"val\xff\n");
  Play("restart");
  // The log names the file and the place, and quotes none of the damaged bytes, which may be anything.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("设置存档损坏！Setting: not valid JSON at byte 26"));
  EXPECT_EQ(UIRoot::Instance().m_FloatingText->text, "设置存档损坏！");
  Play(
      "mission 5\npick BagM1Item2\nselect BagM1Item2\ntap Man\nexpect fail 0\nrestart\nexpect setting "
      "CollectM0Trip");
}

TEST_F(SavesTest, TheFirstStartSpeaksTheDevicesLanguageOrElseEnglish) {
  for (const auto& [code, language, ok] : {std::tuple{"zh", 1, "确定"}, {"es", 2, "OK"}, {"ko", 7, "확인"}}) {
    host.deviceInfo.language = code;
    SetLanguage(-1);
    LanguageManager::Instance().RefreshTexts();
    EXPECT_EQ(Language(), language);
    EXPECT_EQ(GetText(TextID::Ok), ok);
  }
  EXPECT_EQ(GetText(99), "");
  Play("expect error ID = 99 Language Not Found");
}

TEST_F(SavesTest, AFailCountsOncePerMissionWhicheverOfItsKeysIsMet) {
  Play("mission 5");
  // The two M8AttackZombies keys belong to one fail, so three calls raise CollectM18 to 1.
  // M8Zombies is another fail and raises it to 2.
  for (const char* key : {"M8AttackZombies", "M8AttackZombies2", "M8AttackZombies"})
    RecordFail(*FindFail(19, key));
  Play("expect fail 28\nexpect collect CollectM18 1\nexpect collect CollectM19Fail1 1");
  RecordFail(*FindFail(19, "M8Zombies"));
  Play("expect collect CollectM18 2");
}

TEST(MissionTableTest, SixtyEightFailsReachAllFortyTwoEndings) {
  std::set<std::pair<int, int>> fails;
  std::set<int> endings;
  for (const FailRow& row : AllFails()) {
    fails.emplace(row.position, row.number);
    endings.insert(row.ending);
  }
  EXPECT_EQ(fails.size(), 68);
  EXPECT_EQ(endings.size(), 42);
  EXPECT_EQ(*endings.rbegin(), 41);
}

}  // namespace
}  // namespace Brisel1
