#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

/// Shows the player's gold in `count`, or from 1000 on `infinite` in its place.
inline void ShowGold(Text& count, Text& infinite) {
  const bool plenty = GameDataManager::Gold() >= 1000;
  infinite.SetActive(plenty);
  count.SetActive(!plenty);
  count.text = std::to_string(GameDataManager::Gold());
}

}  // namespace Brisel1
