#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace Brisel1 {

/// The packaged record "MakerLinks". All of it ships empty, and a button without an address is not shown.
struct MakerLinks {
  static MakerLinks Get();

  std::string Taptap, Weibo;  ///< the maker's own pages there
  std::string P3839Game, P3839Maker;
  std::vector<std::string> OtherGamesIos, OtherGamesGoogle, OtherGamesTaptap;  ///< three store pages each
};

/// The page of the maker's other game 1, 2 or 3 on this platform; empty when there is none.
std::string OtherGamePage(int index);
/// Shows the buttons of those other games that have a page. False when none has.
bool ShowOtherGameButtons(const std::vector<Ref<Node>>& buttons);

/// In the browser. An empty address opens nothing.
void OpenPage(const std::string& url);

}  // namespace Brisel1
