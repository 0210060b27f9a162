/*
 * Finds nodes by name or tag and reports missing ones. The public searches hand a small matching
 * visitor to the breadth-first or depth-first walk of the header, which stops at the first node
 * the visitor returns. The functions in `detail` add the error lines for the header's component
 * templates.
 */
#include "core/scene/search.h"

#include <fmt/core.h>

#include "core/text/type_name.h"
#include "engine/base/log.h"

namespace Zelvik::SceneExtensions {
namespace {

// Typed, because the walks deduce their result type from it: a bare `nullptr` would give
// `std::nullptr_t`, which cannot hold the visitor's `Node*`.
constexpr Node* kNone = nullptr;

Node* IfNamed(Node& node, std::string_view name) { return node.name == name ? &node : nullptr; }

Node* IfTagged(Node& node, std::string_view tag) { return node.tag == tag ? &node : nullptr; }

}  // namespace

void detail::ReportMissingComponent(const std::type_info& type) {
  LogError("Component is null, type = " + ShortTypeName(type));
}

Node* detail::FindChildOrReport(const Node& trans, std::string_view name, bool reportError) {
  Node* child = trans.FindChild(name);
  if (!child && reportError) LogError(fmt::format("Transform is null, name = {}", name));
  return child;
}

Node* detail::FindDepthFirstOrReport(Node& trans, std::string_view childName) {
  // The walk starts at `trans`, so a node that bears the name itself is its own result.
  Node* child = FindChildGameObjectByName(trans, childName);
  if (!child) LogError(fmt::format("cann't find child transform {} in {}", childName, trans.name));
  return child;
}

Node* FindChild_ByName(AnyNode node, std::string_view name) { return BFSVisit(*node, IfNamed, name, kNone); }

Node* FindChild_ByTag(AnyNode trans, std::string_view tagName) {
  return BFSVisit(*trans, IfTagged, tagName, kNone);
}

Node* FindChildGameObjectByName(AnyNode parent, std::string_view childName) {
  return DFSVisit(*parent, IfNamed, childName, kNone);
}

Node* GetChildByName(AnyNode transform, std::string_view name, bool /*recursive*/, bool includeInactive) {
  // `||` binds tighter than `?:`. Only the node's own switch is looked at, not those of its
  // ancestors or of the nodes below.
  return includeInactive || transform->active() ? transform->FindDescendant(name) : nullptr;
}

}  // namespace Zelvik::SceneExtensions
