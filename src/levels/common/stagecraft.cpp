#include "levels/common/stagecraft.h"

#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

bool Selected(const std::string& item) { return Bag().IsSelect(item); }
bool Holds(const std::string& item) { return Bag().ConatinsItem(item); }
void Give(const std::string& item) { Bag().GetItem(GameDataManager::GetItemInfo(item), true); }
void Take(const std::string& item) { Bag().DeleteItem(item); }
void UnSelect() { Bag().UnSelect(); }

bool Use(const std::string& item) {
  if (!Selected(item)) return false;
  Bag().UseItem(true);
  return true;
}

bool Flag(const std::string& name) { return GameDataManager::GetOperation(name); }
void SetFlag(const std::string& name) { GameDataManager::SetOperation(name); }

}  // namespace Brisel1
