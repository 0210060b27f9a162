#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_fwd.h"
#include "game/boot/boot_component.h"
#include "game/mission/mission_base.h"
#include "game/mission/panel_base.h"
#include "game/mission/pop_base.h"

namespace Brisel1 {

/// Owns the mission being played, and the pop-ups and close-ups that are open in it.
class MissionManager : public BootComponent<MissionManager> {
 public:
  Ref<Node> m_MissionPanel, m_PopPanel;
  Ref<MissionBase> m_MissionNow;

  void Init();

  /// Closes the present mission and starts a fresh instance of this one.
  void OpenMission(MissionName Name);
  void CloseMissionNow();
  /// Destroys the mission and all that it has opened, and frees the input.
  void ClearAll();

  void OpenPop(PopBase& pop);
  /// An item's pop-up keeps its state for the whole run.
  void OpenBagPop(const std::string& BagPopName);
  /// The newest one.
  void ClosePop();
  void CloseAllPop();
  void DestroyAllPop();
  void DestroyBagPop(const std::string& Name);

  void OpenPanel(PanelBase& panel);
  /// The newest one.
  void ClosePanel();
  void CloseAllPanel();

 private:
  void Adopt(PopBase& pop) const;
  void ShowPop(PopBase& pop);

  std::map<MissionName, TemplatePtr> m_MissionPrefabDic;
  std::map<std::string, Ref<BagPopBase>> m_BagPopDic;
  std::vector<Ref<PopBase>> m_PopDic;  ///< the mission's own pop-ups that have moved to the pop-up layer
  std::vector<Ref<PopBase>> m_OpenedPops;
  std::vector<Ref<PanelBase>> m_PanelCloseStacks;
};

}  // namespace Brisel1
