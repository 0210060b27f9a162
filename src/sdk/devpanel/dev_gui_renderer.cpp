/*
 * Collects factories for the panel's items, builds the pages from them in Init, and draws the
 * current page in OnGUI. All state sits in one Panel per run. Factories registered after Init has
 * built the root are stored but not called.
 */
#include "sdk/devpanel/dev_gui_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/app/screen.h"
#include "engine/base/run_local.h"
#include "sdk/devpanel/dev_draw.h"

namespace Zelvik::Develope::DevGUIRenderer {
namespace {

struct Panel {
  std::vector<RegistrarFactory> registry;
  std::vector<std::unique_ptr<DevelopeButtonRegister>> registrars;
  std::unique_ptr<DevPannel> root;
  IDevGUIContainer* m_CurrentContainer = nullptr;
  Vec2 matrix{1, 1}, m_OriginMatrix{1, 1};
  bool isOpen = false;
};

Panel& ThePanel() { return RunLocal<Panel>(); }

}  // namespace

void Register(RegistrarFactory make) { ThePanel().registry.push_back(std::move(make)); }

void Init() {
  Panel& panel = ThePanel();
  if (panel.root) return;
  panel.root = std::make_unique<DevPannel>("Root");
  // Added before the registrars run, so the close button goes in ahead of their items.
  panel.root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  for (const RegistrarFactory& make : panel.registry) {
    if (auto registrar = make()) panel.registrars.push_back(std::move(registrar));
  }
  // The sort is stable, so registrars with an equal index keep the order of their registration.
  std::ranges::stable_sort(panel.registrars, {}, &DevelopeButtonRegister::index);
  for (const auto& registrar : panel.registrars) registrar->Init();
  SetPannel(root());
}

DevPannel* root() { return ThePanel().root.get(); }

IDevGUIContainer* CurrentContainer() { return ThePanel().m_CurrentContainer; }

void SetPannel(IDevGUIContainer* pannel) {
  if (pannel) ThePanel().m_CurrentContainer = pannel;
}

bool IsOpen() { return ThePanel().isOpen; }

void ToggleVisible(bool isOpen) { ThePanel().isOpen = isOpen; }

void OnGUI() {
  auto* page = dynamic_cast<IDevGUIRenderer*>(CurrentContainer());
  if (!IsOpen() || !page) return;
  SetMatrix();
  // The page is fixed for this pass; a SetPannel made while drawing shows on the next one.
  DevDraw::Backdrop([page] { page->OnGUI({}); });
  BackMatrix();
}

Vec2 Matrix() { return ThePanel().matrix; }

void SetMatrix() {
  const Vec2 screen = ScreenSize();
  const Vec2 units = screen.x > screen.y ? Vec2{1138, 640} : Vec2{640, 1138};
  // Only one previous scale is saved, so calls to SetMatrix must not nest. A screen of 2276 by
  // 1280 gives a scale of 2 on both axes; a square one counts as upright.
  ThePanel().m_OriginMatrix = std::exchange(ThePanel().matrix, Vec2{screen.x / units.x, screen.y / units.y});
}

void BackMatrix() { ThePanel().matrix = ThePanel().m_OriginMatrix; }

}  // namespace Zelvik::Develope::DevGUIRenderer
