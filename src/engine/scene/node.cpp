/*
 * Builds, rearranges and tears down the tree of nodes. Each parent owns its children, so a move or
 * reorder takes the node out of one list with `Detach` and inserts it again. Activity is kept as a
 * node's own flag and a cached one that includes its ancestors, which `RefreshActive` brings up to
 * date before components hear of it. Destruction has two steps: `Destroy` dooms the subtree and
 * queues it, and `DestroyNow` makes the last calls and frees it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/json/parse_json.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  if (!parent) parent = &Scene::Current().root();
  Node& node = *parent->children_.emplace_back(new Node);
  node.name = std::move(name);
  node.parent_ = parent;
  node.activeInHierarchy_ = parent->activeInHierarchy_;
  // `DoomTree` reached only the nodes that existed then, so a later child has to be doomed here.
  if (parent->IsDoomed()) node.Doom();
  return node;
}

Node::~Node() = default;

void Node::DoomTree() {
  Visit([](Node& node) {
    node.Doom();
    for (const auto& component : node.components_) component->Doom();
  });
}

void Node::Destroy() {
  if (IsDoomed()) return;
  DoomTree();
  Scene::Current().doomed_.emplace_back(this);
}

void Node::DestroyNow() {
  const Ref<Node> self = this;
  // Collected before anything is called, as the calls below may destroy nodes; each reference is
  // tested again before use.
  const std::vector<Ref<Component>> components = AllComponents();
  DoomTree();
  SetActive(false);
  for (const Ref<Component>& component : components) {
    // Clearing `created_` first keeps `OnDestroy` to one call, even if a nested `DestroyNow`
    // reaches the same component.
    if (component && std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
  }
  // The discarded result owns this node, so the subtree is freed here and no member may be touched
  // afterwards. `self` is null if a call above has already freed it.
  if (self) Detach();
}

std::vector<Ref<Component>> Node::AllComponents() const {
  std::vector<Ref<Component>> all;
  Visit([&](const Node& node) {
    for (const auto& component : node.components_) all.emplace_back(*component);
  });
  return all;
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // An unchanged result means nothing below changes either: switching on a node under an inactive
  // parent compares false with false and stops here.
  if (activeInHierarchy_ == (active_ && parent_->activeInHierarchy_)) return;
  // All flags first, so that every component finds the tree in its new state.
  Visit([](Node& node) { node.activeInHierarchy_ = node.active_ && node.parent_->activeInHierarchy_; });
  for (const Ref<Component>& component : AllComponents()) {
    if (component) component->Refresh();
  }
}

Node* Node::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  // `parent_` stays as it was, and `SetSiblingIndex` relies on that to put the node back.
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Node* parent) {
  if (IsDoomed()) return;
  if (!parent) parent = &Scene::Current().root();
  // Starts at `parent` itself, so a node cannot become its own parent either. It runs before
  // `Detach`, so a throw leaves the tree untouched.
  for (const Node* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("The node " + name + " cannot become its own descendant");
  }
  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  // The new parent will take this subtree with it when it is freed.
  if (parent->IsDoomed()) DoomTree();
  RefreshActive();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// `index` counts the siblings without this node. With children A, B, C, moving A to 2 inserts it
// into B, C and gives B, C, A; 3 is clamped to 2.
void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

std::string Node::Path() const { return parent() ? parent()->Path() + "/" + name : name; }

// For "a/b" it matches "a" here and passes "b" on. The first child that matches decides; later
// ones of the same name are not tried.
Node* Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->IsDoomed() || child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->IsDoomed()) continue;
    if (child->name == wanted) return child.get();
    if (Node* found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // Doomed before `Refresh`, which then finds the component in its final state.
  if (IsDoomed()) added.Doom();
  added.Refresh();
  return added;
}

bool Node::SendMessage(std::string_view handler, const std::string& argument) {
  const Ref<Node> self = this;
  bool heard = false;
  // By index, with the size read anew, because a handler may add components; `self` ends the loop
  // if one destroys the node.
  for (std::size_t i = 0; self && i < components_.size(); ++i) {
    Component& component = *components_[i];
    const Class* cls = FindClass(typeid(component));
    const Handler* found = cls ? cls->FindHandler(handler) : nullptr;
    if (!found) continue;
    heard = true;
    // The argument "5" reaches a text handler as a string, but is parsed into a number for another
    // kind. Parsing happens inside `Guarded`, so malformed text does not stop the remaining
    // components.
    const bool asText = !found->argument || found->argument->kind == Type::Kind::Text;
    Guarded([&] { found->call(component, asText ? Json(argument) : ParseJson(argument)); });
  }
  return heard;
}

}  // namespace engine
