/*
 * Loads one language column of the text table and refreshes the labels on screen. Lookups use the
 * id as a string, and the language number doubles as the column index.
 */
#include "game/text/language_manager.h"

#include <algorithm>
#include <array>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/scene/scene.h"
#include "game/data/game_data_manager.h"
#include "game/data/game_datas.h"
#include "game/text/local_text.h"

namespace Brisel1 {

LanguageManager& LanguageManager::Instance() { return RunLocal<LanguageManager>(); }

void LanguageManager::RefreshTexts() {
  // A missing or out-of-range preference falls back to the device's language.
  if (GameDataManager::Language() < 1 || GameDataManager::Language() > kLanguageCount) {
    GameDataManager::SetLanguage(GetNowLanguage());
  }
  m_LanguageNow = GameDataManager::Language();
  m_TextDic.clear();
  for (const GameData& row : GameDatas::Load("LanguageText").Infos) {
    // Column 0 holds the id, so English, language 2, is read from Texts[2].
    m_TextDic[row.Texts.at(0)] = row.Texts.at(m_LanguageNow);
  }
  for (LocalText* label : Scene::Current().root().GetComponentsInChildren<LocalText>()) {
    // Other labels are skipped here and refill themselves in OnEnable().
    if (label->IsLive()) label->Refresh();
  }
}

int LanguageManager::GetNowLanguage() {
  constexpr std::array<std::string_view, kLanguageCount> kCodes{"zh", "en", "ja", "ru", "fr", "de", "ko"};
  constexpr int kEnglish = 2;
  const std::string& language = App::Current().host().device().language;
  // "zh-CN" is cut to "zh" and gives 1; a code without a hyphen is compared whole, and "es" gives
  // 2.
  const auto found = std::ranges::find(kCodes, language.substr(0, language.find('-')));
  return found == kCodes.end() ? kEnglish : static_cast<int>(found - kCodes.begin()) + 1;
}

std::string LanguageManager::GetText(const std::string& id) const {
  if (const auto found = m_TextDic.find(id); found != m_TextDic.end()) return found->second;
  LogError("ID = " + id + " Language Not Found");
  return {};
}

}  // namespace Brisel1
