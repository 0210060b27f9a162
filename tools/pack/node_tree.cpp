/*
 * Flattens an expanded template into one array of nodes, depth first, and resolves names and paths
 * against it. `Add` gathers a node's component maps, finds their classes, sorts them, and only
 * then appends the node and recurses into its children. Each subtree is therefore one run of
 * indexes that stops at `end`, which is what `Below` scans. `Resolve` gives the first step of a
 * path to `Nearest` and the later ones to `Within`. Faulty content goes to the `Report`, and
 * building carries on.
 */
#include "pack/node_tree.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "pack/template_sources.h"

namespace pack {
namespace {

using Component = NodeTree::Component;

constexpr std::string_view kNodeKeys[] = {"base",  "script", "fields",   "at",     "size",   "anchor",
                                          "pivot", "scale",  "rotation", "active", "before", "after",
                                          "color", "alpha",  "hit",      "nodes"};

/// What changes how a node is drawn comes before what draws; scripts come last and find both ready.
int Rank(const Component& component) {
  const engine::Class& cls = *component.cls;
  if (cls.Is(typeid(engine::Button)) || cls.Is(typeid(engine::CanvasGroup)) || cls.Is(typeid(engine::Clip))) {
    return 0;
  }
  return cls.Is(typeid(engine::Graphic)) ? 1 : 2;
}

/// A map of fields by class, with `script` and `fields` as one of its members.
Value WrittenComponents(const Value& node, Report& report) {
  Value written{Value::Kind::Map};
  for (const Value& member : node.items) {
    if (IsCapitalised(member.key)) {
      written.MergeMember(member);
    } else if (member.key == "script" && !member.IsNull()) {
      // `script: Door` with `fields: {speed: 2}` becomes the member `Door: {speed: 2}`. It takes
      // the script's place, so `AddComponent` reports an unknown class there.
      Value script = node.Given("fields") ? *node.Given("fields") : Value{Value::Kind::Map};
      script.key = member.text;
      script.place = member.place;
      written.MergeMember(script);
    } else if (!std::ranges::count(kNodeKeys, member.key)) {
      report.Add(member.place, "unknown key '{}'", member.key);
    }
  }
  if (node.Given("fields") && !node.Find("script")) {
    report.Add(node.Find("fields")->place, "there are fields but no script");
  }
  return written;
}

void AddComponent(NodeTree::Node& node, const Value& fields, Report& report) {
  const engine::Class* cls = engine::FindClass(fields.key);
  if (!cls || !cls->create) return report.Add(fields.place, "unknown component '{}'", fields.key);
  node.components.push_back({cls, fields});
}

/// A node that is coloured or takes hits needs something to show or to be hit.
void AddImpliedImage(NodeTree::Node& node, Report& report) {
  const Value& source = *node.source;
  if (node.Find(typeid(engine::Graphic)) || !(source.Given("color") || node.takesHits)) return;
  // The node's own `color` replaces this one when the template is compiled; a node that only takes
  // hits stays clear.
  const Value clear{Value::Kind::Scalar, source.place, "color", "#ffffff00"};
  AddComponent(node, {.kind = Value::Kind::Map, .place = source.place, .key = "Image", .items = {clear}},
               report);
}

}  // namespace

const Component* NodeTree::Node::Find(const std::type_info& cls) const {
  const auto found = std::ranges::find_if(components, [&](const Component& c) { return c.cls->Is(cls); });
  return found == components.end() ? nullptr : &*found;
}

NodeTree::NodeTree(const Value& root, Report& report) { Add(root, kNone, report); }

void NodeTree::Add(const Value& source, int parent, Report& report) {
  Node node{&source, parent};
  for (const Value& fields : WrittenComponents(source, report).items) AddComponent(node, fields, report);
  const Value* hit = source.Given("hit");
  // A written `hit` wins over the components, and any text but `true` means no. `AddImpliedImage`
  // reads the result, so it has to be set before.
  node.takesHits =
      hit ? hit->text == "true"
          : std::ranges::any_of(node.components, [](const auto& c) { return c.cls->takesPointer; });
  AddImpliedImage(node, report);
  // Stable, so equal ranks keep their written order: a script, an Image and a Button become
  // Button, Image, script.
  std::ranges::stable_sort(node.components, {}, Rank);

  // The recursion below can reallocate `nodes_`, so the node is reached again by its index, not by
  // a reference.
  const int index = std::ssize(nodes_);
  nodes_.push_back(std::move(node));
  if (const Value* children = source.Given("nodes")) {
    for (const Value& child : children->items) Add(child, index, report);
  }
  // Known only now. For a root with children A and B, and A1 under A, the order is root, A, A1, B
  // and the ends are 4, 3, 3, 4.
  nodes_[index].end = std::ssize(nodes_);
}

std::vector<int> NodeTree::Below(int scope, std::string_view name) const {
  std::vector<int> found;
  for (int i = scope + 1; i < nodes_[scope].end; ++i) {
    if (nodes_[i].source->key == name) found.push_back(i);
  }
  return found;
}

/// The first step of a path.
std::vector<int> NodeTree::Nearest(int from, std::string_view name) const {
  // `self` and `root` are special only as a first step; after a slash they are ordinary names.
  if (name == "self") return {from};
  if (name == "root") return {0};
  if (name == "parent") return Within(from, name);
  // The nearest scope with a match hides those farther out. The root's own name never matches,
  // since `Below` leaves out the scope itself.
  for (int scope = from; scope != kNone; scope = nodes_[scope].parent) {
    if (std::vector<int> found = Below(scope, name); !found.empty()) return found;
  }
  return {};
}

/// Every later step. A child wins over what lies deeper.
std::vector<int> NodeTree::Within(int scope, std::string_view name) const {
  if (name == "parent") return scope == 0 ? std::vector<int>() : std::vector{nodes_[scope].parent};
  const std::vector<int> found = Below(scope, name);
  const auto child = std::ranges::find(found, scope, [&](int index) { return nodes_[index].parent; });
  return child == found.end() ? found : std::vector{*child};
}

// Works from the right: `a/b/c` first resolves `a/b`, then looks for `c` in each node that gave.
std::vector<int> NodeTree::Resolve(int from, std::string_view path) const {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return Nearest(from, path);
  std::vector<int> found;
  for (const int scope : Resolve(from, path.substr(0, slash))) {
    std::ranges::copy(Within(scope, path.substr(slash + 1)), std::back_inserter(found));
  }
  return found;
}

}  // namespace pack
