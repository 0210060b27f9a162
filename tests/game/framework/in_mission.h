#pragma once

#include "game/bag/window_bag.h"
#include "game/mission/mission_manager.h"
#include "game/ui/ui_root.h"
#include "support/game_test.h"

namespace Brisel1 {

/// The game in the first plank mission, with the input free.
class InMission : public GameTest {
 protected:
  InMission() { Play("mission 5\nexpect ready"); }

  static MissionBase& Mission() { return *MissionManager::Instance().m_MissionNow; }
  static bool InputIsBlocked() { return UIRoot::Instance().m_LoadingBg->hitTarget; }

  /// A square in the sky that takes taps.
  template <class T>
  static T& Prop(const std::string& name) {
    Node& node = Node::Create(name, &Mission().node());
    node.position = {0, 300};
    node.size = {100, 100};
    node.AddComponent<Image>().hitTarget = true;
    return node.GetOrAddComponent<T>();
  }

  static std::string Contents() {
    std::string names;
    for (const Ref<BagItem>& slot : Bag().m_ItemList) {
      names += (slot == Bag().m_SelectedItem ? "*" : "") + slot->m_Info->m_ItemName + " ";
    }
    return names;
  }
};

}  // namespace Brisel1
