/*
 * Reads the maker's links from a packaged record and picks the store list for the current
 * platform, so that buttons without a page stay hidden.
 */
#include "game/windows/links.h"

#include "core/json/packaged_record.h"
#include "engine/app/app.h"
#include "engine/reflect/declare.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

RECORD(MakerLinks) {
  FIELDS(Taptap, Weibo, P3839Game, P3839Maker, OtherGamesIos, OtherGamesGoogle, OtherGamesTaptap);
}

MakerLinks MakerLinks::Get() { return LoadPackagedRecord<MakerLinks>("MakerLinks"); }

std::string OtherGamePage(int index) {
  const MakerLinks links = MakerLinks::Get();
  std::vector<std::string> pages;
  if (GameDataManager::m_Platform() == GamePlatform::Ios) pages = links.OtherGamesIos;
  if (GameDataManager::m_Platform() == GamePlatform::Google) pages = links.OtherGamesGoogle;
  if (GameDataManager::m_Platform() == GamePlatform::Taptap) pages = links.OtherGamesTaptap;
  // Missing entries become empty strings, and a platform without a list gets three of them, so 1
  // to 3 can be read however short the record is.
  pages.resize(3);
  return index >= 1 && index <= std::ssize(pages) ? pages[index - 1] : "";
}

bool ShowOtherGameButtons(const std::vector<Ref<Node>>& buttons) {
  bool any = false;
  int index = 1;
  for (Node* button : buttons) {
    // The place in the list decides the game: the first button asks for page 1.
    button->SetActive(!OtherGamePage(index++).empty());
    any |= button->active();
  }
  return any;
}

void OpenPage(const std::string& url) {
  if (!url.empty()) App::Current().host().OpenUrl(url);
}

}  // namespace Brisel1
