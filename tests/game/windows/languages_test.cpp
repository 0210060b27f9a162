#include "game/data/game_data_manager.h"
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
#include "support/windows.h"

namespace Brisel1 {
namespace {

class LanguagesTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  LanguagesTest() {
    GameDataManager::SetLanguage(GetParam());
    GameDataManager::SetMission(7);
    GameDataManager::SaveSetting("Mission1Finsh", "1");
    Play(
        R"(config {"AppConst": {"LikeUrl": "http://a.test"}, "MakerLinks": {"OtherGamesGoogle": ["http://a.test", "http://b.test", "http://c.test"]}})");
  }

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
  Play("mission 1");
  LookAndClose("notips", OPEN_WINDOW(Window_AlreadyBuyTip));
  Play("mission 5");

  GameDataManager::SetAdCount(20);
  auto& store = OPEN_WINDOW(Window_Store);
  Look("shop");
  store.Btn_WatchAd();
  LookAndClose("wait", store);

  auto& dialog = OPEN_WINDOW(Window_CW);
  dialog.ShowConnectionFailed();
  Look("notice");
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
    ASSERT_FALSE(tips.empty()) << "position " << position;
    Play("mission " + std::to_string(position) + "\n press Btn_Tip");
    for (const TipsInfo& tip : tips) {
      SCOPED_TRACE(tip.ID);
      if (&tip != &tips.front()) Play("press OnBtnNextTouch");
      EXPECT_NO_THROW(Play("expect text titleText " + LanguageManager::Instance().GetText(tip.TipLanguage) +
                           "\n expect fits"));
    }
    Play("tap TipOk");
  }
}

INSTANTIATE_TEST_SUITE_P(, LanguagesTest, testing::Range(1, LanguageManager::kLanguageCount + 1));

}  // namespace
}  // namespace Brisel1
