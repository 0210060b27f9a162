/*
 * Feeds small tip catalogues to TipManager, opens the tips window in mission 5 and checks which
 * pages it offers and what it saves. The state that lasts between openings is the GameTips file,
 * which lists the unlocked tips, and the mission's flags, which decide the page shown first. A
 * test therefore loads a catalogue and sets its flags or file before it calls Open.
 */
#include <fmt/format.h>

#include "engine/assets/asset_types.h"
#include "game/data/file_manager.h"
#include "game/tips/tip_manager.h"
#include "game/tips/window_already_buy_tip.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

class TipsTest : public GameTest {
 protected:
  TipsTest() { Play("mission 5"); }

  static void Load(const std::string& json) {
    TipManager::Instance().Init(std::make_shared<TextAsset>(TextAsset{"TipConfig", json}));
  }

  /// In page order, mission 5's titles read Settings, Language, Sound.
  static void LoadCatalogue(const char* picture = "order") {
    // The doubled braces are fmt's way of writing a single one.
    const auto row = [picture](const char* id, const char* done, int title) {
      return fmt::format(R"({{"ID":"{}","PicName":"{}","Condition":"{}","TipLanguage":"{}"}})", id, picture,
                         done, title);
    };
    // In text order 5_10 comes before 5_2, so the pages differ from the order of the rows. The IDs
    // 5x_1 and 55_1 begin with a 5 too, but must not be taken for mission 5.
    Load(fmt::format(R"({{"TipConfig":[{},{},{},{},{}]}})", row("5_1", "a", 100), row("5_2", "c", 117),
                     row("5_10", "a,b", 116), row("5x_1", "d", 118), row("55_1", "d", 118)));
  }

  // Runs the steps while the window holds the time still, then closes it and checks that time runs
  // again.
  void Open(const std::string& script) {
    Window_AlreadyBuyTip::OpenWindow();
    EXPECT_EQ(Time::Scale(), 0);
    Play(script + "\n press OnClickNoButton");
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_F(TipsTest, OpeningUnlocksAllAndPagesInTextOrder) {
  LoadCatalogue();
  Open(R"(expect text titleText Settings
          expect hidden BtnPreImage
          press OnBtnNextTouch
          expect text titleText Language
          press OnBtnNextTouch
          expect text titleText Sound
          expect hidden BtnNextImage
          press OnBtnPreTouch
          press OnBtnPreTouch
          expect text titleText Settings
          expect hidden BtnPreImage)");
  EXPECT_EQ(FileManager::ReadFile("GameTips"), R"({"target":["5_1","5_2","5_10"]})");

  // Flag a completes 5_1 but only half of the condition "a,b", so the window opens on 5_10, the
  // middle page.
  Play("flag a");
  Open("expect text titleText Language\n expect shown BtnPreImage\n expect shown BtnNextImage");

  // What was unlocked is read back, and stays a page when it is done.
  LoadCatalogue();
  Play("flag b\n flag c");
  // With all three tips done, the window opens on the last page.
  Open("expect text titleText Sound\n expect shown BtnPreImage\n expect hidden BtnNextImage");
}

TEST_F(TipsTest, StepsAlreadyTakenAreNotUnlocked) {
  LoadCatalogue();
  Play("flag a\n flag b\n flag c");
  Open("expect shown NoBuyPanel\n expect hidden TipsPanel");
  EXPECT_EQ(FileManager::ReadFile("GameTips"), "");
}

TEST_F(TipsTest, DamagedDataNeverCrashes) {
  Load("{");
  Play("expect error 提示配置文件错误!");

  FileManager::WriteFile("GameTips", R"({"target":["5_)");
  Load("{}");
  Open("expect shown NoBuyPanel");

  // The catalogue has no tip 5_0, but as an unlocked entry it still gets a page, sorted before 5_1
  // and without a title.
  FileManager::WriteFile("GameTips", R"({"target":["5_0"]})");
  LoadCatalogue("no_such_picture");
  Open(R"(expect text titleText Settings
          expect hidden TipImage
          press OnBtnPreTouch
          expect hidden titleText
          expect error no_such_picture)");
}

TEST_F(TipsTest, AnEntryThatNamesNoTipIsNotReadBack) {
  FileManager::WriteFile("GameTips", R"({"target":[null,"5_1",""]})");
  Load("{}");
  const TipManager& tips = TipManager::Instance();
  // An empty or null name must neither count as unlocked nor turn up under mission 0. The one good
  // entry is kept even though the catalogue is empty.
  EXPECT_FALSE(tips.IsUnLock(""));
  EXPECT_THAT(tips.GetMissionAreadyBuyTips(0), testing::IsEmpty());
  EXPECT_THAT(tips.GetMissionAreadyBuyTips(5), testing::ElementsAre("5_1"));
}

}  // namespace
}  // namespace Brisel1
