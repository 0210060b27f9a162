/*
 * Shows every ending in every language, both in the result window and in the gallery's pop-up, and
 * checks that its picture appears and its texts fit.
 */
#include "game/windows/endings.h"

#include "game/data/game_data_manager.h"
#include "game/text/language_manager.h"
#include "game/windows/window_collect.h"
#include "game/windows/window_result.h"
#include "support/game_test.h"
#include "support/windows.h"

namespace Brisel1 {
namespace {

using EndingsTest = GameTest;

TEST_F(EndingsTest, EachHasAPictureAndTextsThatFitInEveryLanguage) {
  auto& gallery = OPEN_WINDOW(Window_Collect);
  gallery.LockPop->SetActive(true);
  for (int language = 1; language <= LanguageManager::kLanguageCount; ++language) {
    GameDataManager::SetLanguage(language);
    // The texts must be refreshed after the language changes and before a window is filled, or the
    // old language would be measured.
    LanguageManager::Instance().RefreshTexts();
    for (int ending = 0; ending < Endings::kCount; ++ending) {
      Window_Result::Fail(ending);
      gallery.SwitchLockPop(ending);
      EXPECT_NO_THROW(Play("expect fits\n expect shown Ending" + std::to_string(ending)))
          << "ending " << ending << ", language " << language;
    }
  }
}

}  // namespace
}  // namespace Brisel1
