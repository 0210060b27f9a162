/*
 * Builds a window from the prefab named after its enum value when it is first asked for, then
 * keeps handing out that one instance from the map.
 */
#include "game/windows/window_manager.h"

#include "engine/reflect/type.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

WindowBase& WindowManager::Obtain(WindowName name) {
  if (WindowBase* made = GetWindow(name)) return *made;
  const UIRoot& root = UIRoot::Instance();
  auto& window = Spawn<WindowBase>(*LoadPrefab(EnumName(name)), &root.WindowPanel(Depth::Down));
  // The depth can be read only once the window exists, hence the temporary parent above.
  window.node().SetParent(&root.WindowPanel(window.m_Depth));
  m_WindowDic[name] = window;
  window.Init(name);
  return window;
}

bool WindowManager::IsShown(WindowName Name) const {
  const WindowBase* window = GetWindow(Name);
  return window && window->node().IsActiveInHierarchy();
}

void WindowManager::CloseWindow(WindowName Name) const {
  if (WindowBase* window = GetWindow(Name)) window->Close();
}

}  // namespace Brisel1
