/*
 * Holds the pop-ups of the service layer under one persistent root node. OpenPopUp instantiates a
 * template and hands it to AddChild, which makes or shows the root, sets the mask and lists the
 * pop-up; RemoveChild destroys it and hides the root once no live entry is left. The state is one
 * Overlay per run, and its isInit stays true when the root is gone, so a destroyed root is not
 * made again.
 */
#include "sdk/overlay/overlay.h"

#include <algorithm>
#include <stdexcept>

#include "core/scene/placement.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/run_local.h"
#include "sdk/overlay/zv_floating_toast.h"

namespace Z_SDK::Authentication_Flow {
namespace {

struct Overlay {
  bool isInit = false;
  Ref<AuthenticationRoot> root;
  std::vector<Ref<Node>> childList;
};

Node& Instantiate(const std::string& name) {
  const TemplatePtr prefab = Resources::LoadTemplate("Prefab/" + name);
  if (!prefab) throw std::runtime_error("The packaged resources have no Prefab/" + name);
  Node& node = prefab->Instantiate();
  // GetChildByName looks pop-ups up by this name, so it has to equal the template's.
  node.name = name;
  return node;
}

}  // namespace

void CreateRootTransform() {
  Overlay& overlay = RunLocal<Overlay>();
  if (overlay.isInit) return;
  Node& node = Instantiate("AuthenticationRoot");
  node.persistent = true;
  overlay.root = node.GetComponent<AuthenticationRoot>();
  // Set last, so that a missing template, which throws above, leaves the next call free to try
  // again.
  overlay.isInit = true;
}

Node* RootTransform() {
  if (root()) root()->SetActive(true, true);
  CreateRootTransform();
  return root() ? &root()->node() : nullptr;
}

AuthenticationRoot* root() { return RunLocal<Overlay>().root; }

bool isInit() { return RunLocal<Overlay>().isInit; }

void AddChild(Node* childTrans, bool isShowMask) {
  Overlay& overlay = RunLocal<Overlay>();
  if (!childTrans || std::ranges::count(overlay.childList, childTrans, &Ref<Node>::get) > 0) return;
  RootTransform();
  // RootTransform switches the mask on for a root that already existed, so the caller's choice is
  // applied after it.
  overlay.root->SetActive(true, isShowMask);
  overlay.childList.emplace_back(childTrans);
  childTrans->SetParent(overlay.root->m_Content);
  SceneExtensions::Reset(childTrans);
}

void RemoveChild(Node* childTrans) {
  if (!childTrans) return;
  // Destroyed first, because HideRootIfEmpty drops just the entries that are no longer alive.
  childTrans->Destroy();
  HideRootIfEmpty();
}

Node* GetChildByName(std::string_view objName) {
  for (const Ref<Node>& child : RunLocal<Overlay>().childList) {
    if (child.IsAlive() && child->name == objName) return child;
  }
  return nullptr;
}

void DestroyRoot(bool) {
  if (root()) root()->SetActive(false, true);
}

void HideRootIfEmpty() {
  // This also forgets a pop-up that destroyed itself, which would keep the mask over the game for good.
  auto& childList = RunLocal<Overlay>().childList;
  std::erase_if(childList, [](const Ref<Node>& child) { return !child.IsAlive(); });
  if (childList.empty()) DestroyRoot();
}

void ShowMsg(const std::string& _msg) {
  if (isInit()) ZVFloatingToast::Show(_msg);
}

Node& OpenPopUp(const std::string& name, bool isShowMask) {
  Node& popUp = Instantiate(name);
  AddChild(&popUp, isShowMask);
  return popUp;
}

}  // namespace Z_SDK::Authentication_Flow
