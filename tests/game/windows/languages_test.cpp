/*
 * Checks in every language that the windows and tips hold their texts, and that lines break where
 * the language allows it. The fixture sets the language from the test's parameter before anything
 * is opened. Two tests walk through the game and measure what is on the screen, while the third
 * lays out the whole text table on a bare label at many widths. BadBreak judges the resulting
 * lines for the last two.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paragraphs.h"
#include "engine/ui/rich_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/game_datas.h"
#include "game/text/language_manager.h"
#include "game/tips/tip_manager.h"
#include "game/tips/window_already_buy_tip.h"
#include "game/windows/window_collect.h"
#include "game/windows/window_cw.h"
#include "game/windows/window_pause.h"
#include "game/windows/window_result.h"
#include "game/windows/window_setting.h"
#include "game/windows/window_store.h"
#include "support/game_test.h"
#include "support/text_lines.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

/// The marks of our texts that may not start a line, the kana that may not either, and the marks that may not
/// end one.
constexpr std::u32string_view kClosing = U"。，、：？！」”）…—",
                              kLeaning = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ", kOpening = U"「“（";

bool IsOneOf(std::u32string_view marks, char32_t code) { return marks.find(code) != marks.npos; }

/// What is wrong with these lines of a label, or nothing. In Chinese and Japanese a paragraph's last line
/// holds three characters at least, besides its marks.
std::string BadBreak(const std::vector<std::string>& lines, int language) {
  const bool spaceless = language == 1 || language == 3;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    std::u32string codes;
    for (const Character& character : VisibleCharacters(lines[line], false)) codes += character.code;
    // This is read before the blanks are cut off, because the cut can take the line end with it.
    const bool endsParagraph = line + 1 == lines.size() || codes.back() == U'\n';
    while (!codes.empty() && IsBlank(codes.back())) codes.pop_back();
    // Rules about how a line starts apply where the layout broke the text. After a line end
    // written in the text itself, any start is allowed.
    const bool broken = line > 0 && !lines[line - 1].ends_with('\n');
    if (broken && (IsOneOf(kClosing, codes.front()) || IsOneOf(kLeaning, codes.front())))
      return "starts badly";
    if (!endsParagraph && IsOneOf(kOpening, codes.back())) return "ends with an opening mark";
    // Closing marks do not count, so a last line of two characters and a full stop is too short,
    // while three characters and a full stop pass.
    const auto letters = std::ranges::count_if(
        codes, [](char32_t code) { return !IsBlank(code) && !IsOneOf(kClosing, code); });
    if (spaceless && broken && endsParagraph && letters < 3) return "ends with a short line";
  }
  return {};
}

class LanguagesTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  LanguagesTest() {
    GameDataManager::SetLanguage(GetParam());
    GameDataManager::SetMission(7);
    GameDataManager::SaveSetting("Mission1Finsh", "1");
    Play(
        R"(config {"AppConst": {"LikeUrl": "http://a.test"}, "MakerLinks": {"OtherGamesGoogle": ["http://a.test", "http://b.test", "http://c.test"]}})");
  }

  // A failed look is reported with the window's name and the walk goes on, so one run can show
  // several windows that overflow.
  void Look(const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NO_THROW(Play("wait 1\n expect fits"));
  }
  void LookAndClose(const std::string& what, WindowBase& window) {
    Look(what);
    window.Close();
  }
};

TEST_P(LanguagesTest, EveryWindowHoldsItsTexts) {
  Wait(3s);
  Look("title");
  LookAndClose("settings", OPEN_WINDOW(Window_Setting));
  Play("press Btn_SelectMission");
  Look("route");

  Play("mission 5");
  LookAndClose("pause", OPEN_WINDOW(Window_Pause));
  LookAndClose("tips", OPEN_WINDOW(Window_AlreadyBuyTip));
  // Mission 1 has a guide instead of tips, so here the window shows its text for having none.
  Play("mission 1");
  LookAndClose("notips", OPEN_WINDOW(Window_AlreadyBuyTip));
  Play("mission 5");

  // The shop is looked at twice, as it opens and again after Btn_WatchAd with 20 adverts counted.
  GameDataManager::SetAdCount(20);
  auto& store = OPEN_WINDOW(Window_Store);
  Look("shop");
  store.Btn_WatchAd();
  LookAndClose("wait", store);

  auto& dialog = OPEN_WINDOW(Window_CW);
  dialog.ShowConnectionFailed();
  Look("notice");
  // The dialog stays open after the notice and is filled anew, so the question is measured in a
  // window that has been used.
  dialog.ShowSkip(3, {}, {});
  LookAndClose("question", dialog);

  Window_Result::Succ();
  Look("success");
  Window_Result::Fail(0);
  Look("fail");
  auto& gallery = OPEN_WINDOW(Window_Collect);
  Look("gallery");
  gallery.Btn_UnLockClick(0);
  Look("ending");
  // The pop-up of ending 0 is closed first, then a tile that is still locked brings up its clue.
  Play("press Btn_UnLockPopClose\n wait 1\n tap Tile1/Locked");
  LookAndClose("clue", gallery);
  Window_Result::PassAll();
  Look("all");
  Play("press Btn_MoreGame");
  Look("more");
}

TEST_P(LanguagesTest, EveryMissionHoldsItsTips) {
  // The tutorial, at position 1, has its guide instead.
  for (int position = 2; position <= kMissionCount; ++position) {
    const auto tips = TipManager::Instance().GetNowMissionAllTipsInfo(position);
    // A mission without tips would pass the loop below untested, so it stops the test here.
    ASSERT_FALSE(tips.empty()) << "position " << position;
    Play("mission " + std::to_string(position) + "\n press Btn_Tip");
    for (const TipsInfo& tip : tips) {
      SCOPED_TRACE(tip.ID);
      // The window opens on the first tip, so turning the page starts with the second. The
      // addresses can be compared because tip refers to the element in the vector itself.
      if (&tip != &tips.front()) Play("press OnBtnNextTouch");
      // The title proves that the window is on the tip meant before its lines are judged.
      EXPECT_NO_THROW(Play("expect text titleText " + LanguageManager::Instance().GetText(tip.TipLanguage) +
                           "\n expect fits"));
      const std::vector<std::string> lines = ShownLines(*Scene::Find("titleText")->GetComponent<Text>());
      EXPECT_EQ(BadBreak(lines, GetParam()), "") << fmt::format("{}", fmt::join(lines, " / "));
    }
    Play("tap TipOk");
  }
}

TEST_P(LanguagesTest, EveryTextBreaksIntoLinesAsItsLanguageWants) {
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<Canvas>();
  Text& label = Node::Create("Label", &canvas).AddComponent<Text>();
  // With equal sizes the text cannot shrink to fit and has to break into lines.
  label.fontSize = label.minFontSize = 20;
  for (const GameData& row : GameDatas::Load("LanguageText").Infos) {
    // As the game fills them in.
    label.text = std::regex_replace(row.Texts.at(GetParam()), std::regex(R"(\[(num|consume)\])"), "3");
    for (int ideographs = 6; ideographs <= 16; ++ideographs) {
      // The width holds the given number of full-width characters and 4 units to spare, from 6 *
      // 20 + 4 = 124 to 16 * 20 + 4 = 324. The height of 1000 leaves room for many lines.
      label.node().size = {ideographs * label.fontSize + 4, 1000};
      const std::vector<std::string> lines = ShownLines(label);
      EXPECT_EQ(BadBreak(lines, GetParam()), "") << fmt::format("{}", fmt::join(lines, " / "));
    }
  }
}

// Languages are numbered from 1, and Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(, LanguagesTest, testing::Range(1, LanguageManager::kLanguageCount + 1));

}  // namespace
}  // namespace Brisel1
