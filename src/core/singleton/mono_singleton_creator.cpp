/*
 * Finds or makes the nodes that scene singletons live on, and removes them again. `BuildPlace`
 * picks between a fresh top-level node and a path, and `BuildPath` resolves that path from its
 * first level down. The unit-test flag is shared by all of this: it lets singletons be made
 * without an application, keeps new top-level nodes from persisting and makes `Destroy` immediate.
 */
#include "core/singleton/mono_singleton_creator.h"

#include "engine/app/app.h"

namespace Zelvik::MonoSingletonCreator {
namespace {

struct Mode {
  bool unitTest = false;
};

Node& CreateTopLevel(std::string name, bool dontDestroy) {
  Node& node = Node::Create(std::move(name));
  node.persistent = dontDestroy && !IsUnitTestMode();
  return node;
}

// A node that is about to go would take a new singleton with it.
Node* FindLivingChild(const Node& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (child->name == name && !child->IsDoomed()) return child.get();
  }
  return nullptr;
}

}  // namespace

bool IsUnitTestMode() { return RunLocal<Mode>().unitTest; }

void SetUnitTestMode(bool on) { RunLocal<Mode>().unitTest = on; }

bool CanCreate() { return App::IsRunning() || IsUnitTestMode(); }

Node& BuildPath(std::string_view path, bool dontDestroy) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    // The first level ends the recursion. A doomed node is passed over and a new one made beside
    // it.
    Node* found = Scene::Find(path);
    return found && !found->IsDoomed() ? *found : CreateTopLevel(std::string(path), dontDestroy);
  }
  // For "Z_SDK/TimeMgr" the last slash is at 5, so "Z_SDK" is resolved first and "TimeMgr" is then
  // looked for among its children. `dontDestroy` acts only on a first level made here, not on one
  // that was found.
  Node& parent = BuildPath(path.substr(0, slash), dontDestroy);
  const std::string name(path.substr(slash + 1));
  Node* found = FindLivingChild(parent, name);
  return found ? *found : Node::Create(name, &parent);
}

Node& BuildPlace(const MonoSingletonAttribute& place, const std::string& className) {
  if (place.PathInHierarchy.empty()) return CreateTopLevel("Singleton of " + className, place.DontDestroy);
  return BuildPath(place.PathInHierarchy, place.DontDestroy);
}

void Destroy(Node& node) {
  if (IsUnitTestMode()) return node.DestroyNow();
  node.Destroy();
}

Node& TopLevelOf(Node& node) { return node.parent() ? TopLevelOf(*node.parent()) : node; }

}  // namespace Zelvik::MonoSingletonCreator
