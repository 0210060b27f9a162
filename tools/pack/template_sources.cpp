/*
 * Loads the YAML templates of a folder, rewrites short forms as components and resolves
 * inheritance into one tree per template. The constructor stores the spelt-out files first and
 * checks their bases afterwards, since a base may be in a file that is read later. `Expand` then
 * works on copies, so the stored sources stay unchanged. It relies on that check: `Inherit` looks
 * a base up with `at`, which throws for an unknown name.
 */
#include "pack/template_sources.h"

#include <algorithm>

namespace pack {
namespace {

/// `component: {field: value}`, or the component's removal for a null.
Value AsComponent(const char* component, const char* field, Value value) {
  // Only the key changes, so an empty `image:` becomes a null `Image`, which removes the whole
  // component and not just its `sprite`.
  if (value.IsNull()) {
    value.key = component;
    return value;
  }
  value.key = field;
  return {.kind = Value::Kind::Map, .place = value.place, .key = component, .items = {value}};
}

/// Done before inheritance, so that a short form and a long one override each other.
Value SpellOut(const Value& node) {
  if (!node.IsMap()) return node;
  Value result{.kind = Value::Kind::Map, .place = node.place, .key = node.key};
  for (Value member : node.items) {
    if (member.key == "image") {
      member = AsComponent("Image", "sprite", member);
    } else if (member.key == "tap") {
      member = AsComponent("Button", "onClick", member);
    } else if (member.key == "text" && !member.quoted && ParseNumber<int>(member.text)) {
      // `text: 12` becomes `LocalText: {id: 12}`, while a quoted "12" is plain text. The empty map
      // makes sure that a `Text` stands beside it, and leaves the fields of an inherited one
      // alone.
      result.MergeMember({.kind = Value::Kind::Map, .place = member.place, .key = "Text"});
      member = AsComponent("LocalText", "id", member);
    } else if (member.key == "text") {
      // Plain text has to drop an inherited `LocalText`, which this null does. With `overrides`
      // already set, `IsRemoved` stays quiet when there was none to drop.
      result.MergeMember({.place = member.place, .key = "LocalText", .overrides = true});
      member = AsComponent("Text", "text", member);
    } else if (member.key == "nodes") {
      for (Value& child : member.items) child = SpellOut(child);
    }
    result.MergeMember(member);
  }
  return result;
}

/// Follows `before` and `after`.
void OrderSiblings(std::vector<Value>& siblings, Report& report) {
  // The wishes are copied out first, because each rotation below moves the siblings about.
  std::vector<std::pair<std::string, Value>> moves;
  for (const Value& node : siblings) {
    for (const char* key : {"before", "after"}) {
      if (const Value* wish = node.Given(key)) moves.emplace_back(node.key, *wish);
    }
  }
  for (const auto& [name, wish] : moves) {
    const auto node = std::ranges::find(siblings, name, &Value::key);
    auto target = std::ranges::find(siblings, wish.text, &Value::key);
    if (target == siblings.end()) {
      report.Add(wish.place, "unknown sibling '{}'", wish.text);
      continue;
    }
    if (wish.key == "after") ++target;
    // Among a, b, c, the wish "c before a" has target 0 and node 2, and the first rotation gives
    // c, a, b. For "a after b" the target is 2, one past b, and the second gives b, a, c.
    if (target <= node) {
      std::rotate(target, node, node + 1);
    } else {
      std::rotate(node, node + 1, target);
    }
  }
}

/// Whether a node or component is null. One that removes nothing is most likely misspelt.
bool IsRemoved(const Value& member, Report& report) {
  if (member.IsNull() && !member.overrides) {
    report.Add(member.place, "there is no '{}' to remove; an empty one is written {{}}", member.key);
  }
  return member.IsNull();
}

}  // namespace

TemplateSources::TemplateSources(const fs::path& folder, Report& report) {
  for (const fs::path& file : FilesUnder(folder, ".yaml")) {
    const std::string stem = file.stem().string(), resource = NameWithin(folder / "resources", file);
    const bool isPiece = !IsCapitalised(stem), packaged = !isPiece && !resource.empty();
    const Place place{file.string()};
    Define(sources_, packaged ? resource : stem, {place, SpellOut(LoadYaml(file, report)), isPiece, packaged},
           "template", report);
  }
  for (auto& [name, source] : sources_) CheckBases(source.root, {name}, report);
}

// If a is based on b and b on a, the walk from a reaches b with the chain a, b, meets a again and
// makes b's base null. The stored source is changed, so later walks pass over it and the fault is
// reported once. Children get their parent's chain, which also catches a node based on its own
// file.
void TemplateSources::CheckBases(Value& node, const std::vector<std::string>& chain, Report& report) {
  for (Value& member : node.items) {
    if (member.key == "nodes") {
      for (Value& child : member.items) CheckBases(child, chain, report);
    }
    if (member.key != "base" || member.IsNull()) continue;
    const auto source = sources_.find(member.text);
    if (source == sources_.end()) {
      report.Add(member.place, "unknown base '{}'", member.text);
      member.kind = Value::Kind::Null;
    } else if (std::ranges::count(chain, member.text)) {
      report.Add(member.place, "the base '{}' contains itself", member.text);
      member.kind = Value::Kind::Null;
    } else {
      std::vector<std::string> longer = chain;
      longer.push_back(member.text);
      CheckBases(source->second.root, longer, report);
    }
  }
}

const TemplateSource* TemplateSources::Find(const std::string& name) const {
  const auto found = sources_.find(name);
  return found == sources_.end() || found->second.isPiece ? nullptr : &found->second;
}

Value TemplateSources::Expand(const std::string& name, Report& report) const {
  Value root = sources_.at(name).root;
  root.key = name;
  return ExpandNode(root, report);
}

// Recursion builds the deepest base first and merges each layer over it. The key is set by hand,
// because merging two maps leaves it as it was.
Value TemplateSources::Inherit(const Value& node) const {
  const Value* base = node.Given("base");
  if (!base) return node;
  Value merged = Inherit(sources_.at(base->text).root);
  merged.key = node.key;
  merged.Merge(node);
  return merged;
}

// A child's base is merged in last, under all that its parent's layers say about the child: so a variant can
// swap the piece that a node is made from and keep the node's place.
Value TemplateSources::ExpandNode(const Value& written, Report& report) const {
  if (!written.IsMap()) {
    report.Add(written.place, "the node '{}' must be a map", written.key);
    return {Value::Kind::Map, written.place, written.key};
  }
  Value node = Inherit(written);
  std::erase_if(node.items,
                [&](const Value& item) { return IsCapitalised(item.key) && IsRemoved(item, report); });

  const auto nodes = std::ranges::find(node.items, "nodes", &Value::key);
  if (nodes == node.items.end() || nodes->IsNull()) return node;
  if (!nodes->IsMap()) {
    report.Add(nodes->place, "expected a map of nodes by name");
    nodes->items.clear();
  }
  for (Value& child : nodes->items) {
    if (!child.IsNull()) child = ExpandNode(child, report);
  }
  // Ordering comes before the removal, so that a wish may still name a sibling that is about to
  // go.
  OrderSiblings(nodes->items, report);
  std::erase_if(nodes->items, [&](const Value& child) { return IsRemoved(child, report); });
  return node;
}

}  // namespace pack
