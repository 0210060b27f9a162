#pragma once

#include <deque>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/namespaces.h"
#include "engine/scene/component.h"

// Searches of the scene tree. They include inactive nodes unless they say otherwise, and give null when they
// find nothing.
namespace Zelvik::SceneExtensions {

namespace detail {

template <class Result>
bool IsFound(const Result& result, const Result& failReturnValue) {
  if constexpr (std::is_pointer_v<Result>) {
    if (!result) return false;
  }
  return result != failReturnValue;
}

void ReportMissingComponent(const std::type_info& type);
Node* FindChildOrReport(const Node& trans, std::string_view name, bool reportError);
Node* FindDepthFirstOrReport(Node& trans, std::string_view childName);

template <class T>
T* ComponentOf(const Node* node, bool reportError) {
  T* component = node ? node->GetComponent<T>() : nullptr;
  if (node && !component && reportError) ReportMissingComponent(typeid(T));
  return component;
}

}  // namespace detail

/// Calls `visitFunc(node, para)` level by level, `root` first, and gives the first result that is neither
/// null nor `failReturnValue`.
template <class Visitor, class Para, class Result>
Result BFSVisit(Node& root, Visitor visitFunc, const Para& para, Result failReturnValue) {
  for (std::deque<Node*> queue{&root}; !queue.empty(); queue.pop_front()) {
    Result result = visitFunc(*queue.front(), para);
    if (detail::IsFound(result, failReturnValue)) return result;
    for (const auto& child : queue.front()->children()) queue.push_back(child.get());
  }
  return failReturnValue;
}

/// The same, with each node's whole subtree before its next sibling.
template <class Visitor, class Para, class Result>
Result DFSVisit(Node& root, Visitor&& visitFunc, const Para& para, Result failReturnValue) {
  Result result = visitFunc(root, para);
  for (std::size_t i = 0; i < root.children().size() && !detail::IsFound(result, failReturnValue); ++i) {
    result = DFSVisit(*root.children()[i], visitFunc, para, failReturnValue);
  }
  return detail::IsFound(result, failReturnValue) ? result : failReturnValue;
}

// Breadth first, the node itself included.
Node* FindChild_ByName(AnyNode node, std::string_view name);
Node* FindChild_ByTag(AnyNode trans, std::string_view tagName);
/// Depth first, the node itself included.
Node* FindChildGameObjectByName(AnyNode parent, std::string_view childName);
/// Depth first, below the node, always to the full depth. Without `includeInactive`, nothing is found below
/// a node that is switched off itself.
Node* GetChildByName(AnyNode transform, std::string_view name, bool recursive = true,
                     bool includeInactive = true);

/// The T of the child at a path of names joined by "/".
template <class T>
T* FindComponent(AnyNode trans, std::string_view name, bool reportError = true) {
  return detail::ComponentOf<T>(detail::FindChildOrReport(*trans, name, reportError), reportError);
}

/// A node without a T is an error line.
template <class T>
T* FindComponent_BFS(AnyNode trans, std::string_view childName) {
  return detail::ComponentOf<T>(FindChild_ByName(trans, childName), true);
}

/// A missing node is an error line too.
template <class T>
T* FindComponent_DFS(AnyNode trans, std::string_view childName) {
  return detail::ComponentOf<T>(detail::FindDepthFirstOrReport(*trans, childName), true);
}

/// Appends the T of every node of the subtree, children before their parent.
template <class T>
void GetChildren(AnyNode t, bool includeInactive, std::vector<T*>& list) {
  if (!includeInactive && !t->active()) return;
  for (const auto& child : t->children()) GetChildren(*child, includeInactive, list);
  if (T* component = t->GetComponent<T>()) list.push_back(component);
}

/// Always of the whole subtree: `recursive` puts children before their parent, otherwise parents come first.
template <class T>
std::vector<T*> FindComponentsInChildren(AnyNode transform, bool recursive, bool includeInactive) {
  std::vector<T*> list;
  if (recursive) {
    GetChildren(transform, includeInactive, list);
  } else {
    list = transform->GetComponentsInChildren<T>();
    std::erase_if(list, [&](T* found) { return !includeInactive && !found->node().IsActiveInHierarchy(); });
  }
  return list;
}

/// The T of the node, or else of its nearest ancestor that has one.
template <class T>
T* GetComponentsInParent(const Node* transform) {
  for (; transform; transform = transform->parent()) {
    if (T* component = transform->GetComponent<T>()) return component;
  }
  return nullptr;
}

}  // namespace Zelvik::SceneExtensions
