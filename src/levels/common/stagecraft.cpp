/*
 * Gives level scripts short calls for the bag, the run's flags, remarks and small tweens, and
 * passes them on to the objects that own the state; nothing is kept here.
 */
#include "levels/common/stagecraft.h"

#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

bool Selected(const std::string& item) { return Bag().IsSelect(item); }
bool Holds(const std::string& item) { return Bag().ConatinsItem(item); }
void Give(const std::string& item) { Bag().GetItem(GameDataManager::GetItemInfo(item), true); }
void Stow(const std::string& item) { Bag().GetItem(GameDataManager::GetItemInfo(item), false); }
void Take(const std::string& item) { Bag().DeleteItem(item); }
void UnSelect() { Bag().UnSelect(); }

bool Use(const std::string& item) {
  // UseItem is not told which item is meant, so the selection has to be checked first.
  if (!Selected(item)) return false;
  Bag().UseItem(true);
  return true;
}

bool Flag(const std::string& name) { return GameDataManager::GetOperation(name); }
void SetFlag(const std::string& name) { GameDataManager::SetOperation(name); }

void CutTo(AnyNode place) {
  Bag().Close();
  Enter(place);
}

void Remark(const std::string& textId) { UIRoot::Instance().ShowTop(textId); }

Tween Pulse(Graphic* graphic, Seconds eachWay, float alpha) {
  // Two loops make one trip there and one back, so the whole takes twice eachWay: 1s gives a
  // two-second pulse.
  return tween::Fade(graphic, alpha, eachWay).SetLoops(2, LoopType::Yoyo);
}

void Spin(const std::vector<Ref<Node>>& wheels, float degrees) {
  for (Node* wheel : wheels) {
    // Each loop starts where the last one ended, so 36 degrees make one full turn a second.
    tween::Rotate(wheel, degrees, 0.1s, tween::Turn::By).SetLoops(kForever, LoopType::Incremental);
  }
}

void Halt(const std::vector<Ref<Node>>& wheels) {
  for (const Node* wheel : wheels) tween::Pause(wheel);
}

}  // namespace Brisel1
