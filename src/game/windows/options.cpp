/*
 * Moves the language on by one and shows the present sound and language settings.
 */
#include "game/windows/options.h"

#include <algorithm>

#include "game/data/game_data_manager.h"
#include "game/text/language_manager.h"

namespace Brisel1 {

void SwitchLanguage() {
  const int present = std::max(GameDataManager::Language(), 0);  // none, after a reset of the saves
  // Languages count from 1: of three, 2 gives 3 and 3 gives 1, while 0, for none, gives 1.
  GameDataManager::SetLanguage(present % LanguageManager::kLanguageCount + 1);
  LanguageManager::Instance().RefreshTexts();
}

void ShowOptions(Image& soundIcon, const std::vector<SpritePtr>& onAndOff, Text& languageName) {
  soundIcon.sprite = onAndOff.at(GameDataManager::IsOpenSound() ? 0 : 1);
  languageName.text = GetText(10000);
}

}  // namespace Brisel1
