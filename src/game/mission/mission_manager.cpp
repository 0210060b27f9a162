/*
 * Starts and ends missions, and keeps the order in which pop-ups and close-ups were opened, so
 * that closing takes the newest first. A mission's own pop-ups move to the pop-up layer and die
 * with the mission, while those of bag items are cached by name and outlive it. The open lists
 * change before Close runs, because a closing pop-up can call back into this class.
 */
#include "game/mission/mission_manager.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/type.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/data/game_data_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {
namespace {

/// The middle of the room above the bag.
constexpr Vec2 kPopPosition{0, 118};

void SwitchPanel(Ref<PanelBase> panel, void (PanelBase::*change)(), bool behindBlack) {
  if (!behindBlack) return (panel->*change)();
  // The fade takes time, and the panel may be destroyed meanwhile; the black must be lifted even
  // then.
  UIRoot::Instance().ShowBlack(false, [=] {
    if (panel.IsAlive()) (panel->*change)();
    UIRoot::Instance().HideBlack(false);
  });
}

}  // namespace

void MissionManager::Init() {
  m_MissionPanel = UIRoot::Instance().m_MissionPanel;
  m_PopPanel = UIRoot::Instance().m_PopPanel;
}

void MissionManager::OpenMission(MissionName Name) {
  CloseMissionNow();
  TemplatePtr& prefab = m_MissionPrefabDic[Name];
  if (!prefab) prefab = LoadPrefab(EnumName(Name));
  // The flags of the last mission are wiped before the new one can read them in Init or Open.
  GameDataManager::ClearOperation();
  m_MissionNow = Spawn<MissionBase>(*prefab, m_MissionPanel);
  m_MissionNow->Init(Name);
  m_MissionNow->Open();
}

void MissionManager::CloseMissionNow() {
  if (m_MissionNow) m_MissionNow->Close();
  // Cleared last, because Close() leads to ClearAll(), which finds the node to destroy through
  // this reference.
  m_MissionNow = nullptr;
}

void MissionManager::ClearAll() {
  if (m_MissionNow) m_MissionNow->node().Destroy();
  DestroyAllPop();
  m_PanelCloseStacks.clear();
  UIRoot::Instance().ClearOverlays();
}

void MissionManager::Adopt(PopBase& pop) const {
  pop.node().SetParent(m_PopPanel);
  pop.node().position = kPopPosition;
}

void MissionManager::OpenPop(PopBase& pop) {
  // The parent tells whether the pop-up has moved before, so a second opening does not list it
  // twice in m_PopDic.
  if (pop.node().parent() != m_PopPanel) {
    m_PopDic.emplace_back(pop);
    Adopt(pop);
  }
  ShowPop(pop);
}

void MissionManager::OpenBagPop(const std::string& BagPopName) {
  Ref<BagPopBase>& pop = m_BagPopDic[BagPopName];
  if (!pop) {
    pop = Spawn<BagPopBase>(*LoadPrefab(BagPopName), m_PopPanel);
    pop->Init({BagPopName});
    Adopt(*pop);
  }
  ShowPop(*pop);
}

void MissionManager::ShowPop(PopBase& pop) {
  // A pop-up that is open already moves to the end: A, B and then A again gives B, A.
  std::erase(m_OpenedPops, &pop);
  m_OpenedPops.emplace_back(pop);
  UIRoot::Instance().ShowPops(pop.m_ShowBG);
  pop.Open();
}

void MissionManager::ClosePop() {
  if (m_OpenedPops.empty()) return;
  // A copy, since the list entry goes before Close() runs, and Close() may reach DestroyBagPop().
  const Ref<PopBase> newest = m_OpenedPops.back();
  m_OpenedPops.pop_back();
  newest->Close();

  UIRoot& root = UIRoot::Instance();
  if (m_OpenedPops.empty()) return root.HidePops();
  // The dimming stays while a remaining pop-up wants it, even if the newest of them does not.
  const bool dimmed =
      std::ranges::any_of(m_OpenedPops, [](const Ref<PopBase>& pop) { return pop->m_ShowBG; });
  root.m_PopBGTrans->SetActive(dimmed);
  m_OpenedPops.back()->node().SetAsLastSibling();
}

void MissionManager::CloseAllPop() {
  for (const Ref<PopBase>& pop : std::exchange(m_OpenedPops, {})) pop->Close();
  UIRoot::Instance().HidePops();
}

// Hides the pop-ups without Close(), which would use up the item of a BagPopBase with m_IsDelete
// set.
void MissionManager::DestroyAllPop() {
  // An item's pop-up stays, and would show again beside the next one.
  for (const Ref<PopBase>& pop : std::exchange(m_OpenedPops, {})) pop->SetActive(false);
  for (const Ref<PopBase>& pop : std::exchange(m_PopDic, {})) pop->node().Destroy();
  UIRoot::Instance().HidePops();
}

void MissionManager::DestroyBagPop(const std::string& Name) {
  // Taking the entry out makes the next OpenBagPop() spawn a fresh instance. Name can be the
  // pop-up's own m_BagItemName, so it is not read after the node is destroyed.
  const auto entry = m_BagPopDic.extract(Name);
  if (!entry || !entry.mapped()) return;
  std::erase(m_OpenedPops, entry.mapped().get());
  entry.mapped()->node().Destroy();
}

void MissionManager::OpenPanel(PanelBase& panel) {
  // Listed before the fade ends, so ClosePanel() already finds it.
  m_PanelCloseStacks.emplace_back(panel);
  SwitchPanel(panel, &PanelBase::Open, panel.m_IsDrakOpenClose.at(0));
}

void MissionManager::ClosePanel() {
  if (m_PanelCloseStacks.empty()) return;
  const Ref<PanelBase> newest = m_PanelCloseStacks.back();
  m_PanelCloseStacks.pop_back();
  SwitchPanel(newest, &PanelBase::Close, newest->m_IsDrakOpenClose.at(1));
}

void MissionManager::CloseAllPanel() {
  // Closes from the newest to the oldest, without the fade.
  std::vector<Ref<PanelBase>> open = std::exchange(m_PanelCloseStacks, {});
  for (; !open.empty(); open.pop_back()) open.back()->Close();
}

}  // namespace Brisel1
