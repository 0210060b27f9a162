/*
 * Walks a path from the root page, one segment at a time, and puts the item on the page where the
 * walk ends.
 */
#include "sdk/devpanel/dev_view_maker.h"

#include <fmt/format.h>

#include "core/text/conversions.h"
#include "core/text/type_name.h"
#include "engine/base/log.h"
#include "sdk/devpanel/dev_gui_renderer.h"
#include "sdk/devpanel/dev_pannel.h"

namespace Zelvik::Develope {
namespace {

IDevGUIContainer& AddPage(IDevGUIContainer& parent, const std::string& name) {
  const auto page = std::make_shared<DevPannel>(name);
  // The link on the parent owns the new page, so the returned reference stays valid. The way back
  // is a plain pointer, as two owning pointers would form a cycle.
  page->AddContent(std::make_shared<DevButtonBack>("返回", &parent));
  parent.AddContent(std::make_shared<DevButtonNext>(name, page));
  return *page;
}

IDevGUIContainer& Enter(IDevGUIContainer& current, const std::string& name) {
  IDevGUIRenderer* found = current.FindChild(name);
  if (!found) return AddPage(current, name);
  // The name may belong to a page or to a button leading to one. Otherwise the walk stays where it
  // is: if x is a label, "A/x/B" ends on A's page B.
  if (auto* page = dynamic_cast<IDevGUIContainer*>(found)) return *page;
  if (const auto* link = dynamic_cast<IDevGUILinkerCommand*>(found)) {
    if (link->NextPannel()) return *link->NextPannel();
    LogError(fmt::format("<color=red>{}</color> 没有下级界面", name));
  } else {
    LogError(fmt::format("<color=red>{}</color> type=={} , 不是 IDevGUIContainer 类型", name,
                         ShortTypeName(typeid(*found))));
  }
  return current;
}

}  // namespace

void DevViewMaker::AddContent(const std::string& path, DevItem newGUIRender) {
  IDevGUIContainer* page = DevGUIRenderer::root();
  if (!page) return LogError("The developer panel has no pages yet");
  for (const std::string& segment : SceneExtensions::Split_Regex(path, "/")) {
    // An empty path therefore means the root page.
    if (!segment.empty()) page = &Enter(*page, segment);
  }
  page->AddContent(std::move(newGUIRender));
}

void Dev2UITester::StartTest() {
  DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", [] {}));
}

}  // namespace Zelvik::Develope
