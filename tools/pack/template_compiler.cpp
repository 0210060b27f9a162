#include "pack/template_compiler.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"

namespace pack {
namespace {

using engine::Json;
using engine::TypeOf;

/// minX, minY, maxX, maxY
using Anchors = std::array<double, 4>;

struct NamedAnchors {
  std::string_view name;
  Anchors anchors;
};
constexpr Anchors kCenter{.5, .5, .5, .5};
// An axis whose minimum equals its maximum does not stretch: "fill-x" runs from 0 to 1 across and
// stays at .5 in height. Pivots use the same names, but only those that are points.
constexpr NamedAnchors kAnchors[] = {
    {"center", kCenter},         {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},    {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}}, {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},      {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
    {"fill-left", {0, 0, 0, 1}}, {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, .5, 1, .5}},
    {"fill-y", {.5, 0, .5, 1}},
};

// Null stands for a value that is not there, and its key is then left out of the JSON.
void SetUnlessNull(Json& object, const char* key, Json value) {
  if (!value.is_null()) object[key] = std::move(value);
}

class NodeCompiler {
 public:
  NodeCompiler(const Library& library, const NodeTree& tree, int index, Report& report)
      : art_(library.art),
        node_(tree[index]),
        source_(*node_.source),
        values_(library, tree, index, report) {}

  Json Compile() const {
    Json json = {{"name", source_.key}};
    if (node_.parent != NodeTree::kNone) json["parent"] = node_.parent;
    SetUnlessNull(json, "active", Read<bool>(source_, "active"));
    AddPlacement(json);

    const NodeTree::Component* graphic = node_.Find(typeid(engine::Graphic));
    // Unlike `color` or `hit: true`, `alpha` does not make the tree add an image, so there may be
    // no graphic to carry it.
    if (const Value* alpha = source_.Given("alpha"); alpha && !graphic) {
      values_.Fail(alpha->place, "alpha needs an image or a text");
    }
    for (const NodeTree::Component& component : node_.components) {
      Json entry = {{"class", component.cls->name}};
      SetUnlessNull(entry, "enabled", Read<bool>(component.fields, "enabled"));
      Json fields = values_.Fields(*component.cls, component.fields);
      // Compares addresses: with several graphics, only the one that `Find` gave takes the node's
      // keys. This comes before `fields` is tested for null, because the keys can turn missing
      // fields into an object.
      if (&component == graphic) AddGraphicKeys(*component.cls, fields);
      SetUnlessNull(entry, "fields", std::move(fields));
      json["components"].push_back(std::move(entry));
    }
    return json;
  }

 private:
  /// Null when it is not given.
  template <class T>
  Json Read(const Value& map, std::string_view key) const {
    const Value* value = map.Given(key);
    return value ? values_.Compile(TypeOf<T>(), *value) : nullptr;
  }

  Anchors ReadAnchors(const Value& value) const {
    if (value.IsList()) {
      // Four numbers are a minimum and a maximum; any other list is read as a point. With two, the
      // last two are also the first two, so [.2, .8] becomes {.2, .8, .2, .8}.
      const Json n = values_.Numbers(value, value.items.size() == 4 ? 4 : 2);
      return n.is_null() ? kCenter : Anchors{n[0], n[1], n[n.size() - 2], n[n.size() - 1]};
    }
    const auto found = std::ranges::find(kAnchors, value.text, &NamedAnchors::name);
    if (found != std::end(kAnchors)) return found->anchors;
    values_.Fail(value.place, fmt::format("unknown {} '{}'", value.key, value.text));
    return kCenter;
  }

  /// The sprite's own size, along the axes that do not stretch.
  Json NativeSize(const Anchors& anchors) const {
    const NodeTree::Component* image = node_.Find(typeid(engine::Image));
    const Value* sprite = image ? image->fields.Given("sprite") : nullptr;
    const Symbol* symbol = sprite ? art_.Find(sprite->text) : nullptr;
    if (!symbol) return nullptr;
    // With "fill-x" and a sprite of 100 by 40, this gives [0, 40].
    return {anchors[0] == anchors[2] ? symbol->box.width : 0,
            anchors[1] == anchors[3] ? symbol->box.height : 0};
  }

  void AddPlacement(Json& json) const {
    // The default serves only `NativeSize`; without an `anchor`, no anchors are written.
    Anchors anchors = kCenter;
    if (const Value* anchor = source_.Given("anchor")) {
      anchors = ReadAnchors(*anchor);
      json["anchorMin"] = {anchors[0], anchors[1]};
      json["anchorMax"] = {anchors[2], anchors[3]};
    }
    if (const Value* pivot = source_.Given("pivot")) {
      const auto [x, y, maxX, maxY] = ReadAnchors(*pivot);
      if (x != maxX || y != maxY) values_.Fail(pivot->place, "a pivot is a point");
      json["pivot"] = {x, y};
    }
    // A single number counts for both axes: 2 becomes [2, 2]. A missing scale takes the other
    // branch, where null leaves the key out.
    if (const Value* scale = source_.Given("scale"); scale && scale->IsScalar()) {
      if (const Json both = Read<float>(source_, "scale"); !both.is_null()) json["scale"] = {both, both};
    } else {
      SetUnlessNull(json, "scale", Read<engine::Vec2>(source_, "scale"));
    }
    SetUnlessNull(json, "position", Read<engine::Vec2>(source_, "at"));
    SetUnlessNull(json, "rotation", Read<float>(source_, "rotation"));
    SetUnlessNull(json, "size",
                  source_.Given("size") ? Read<engine::Vec2>(source_, "size") : NativeSize(anchors));
  }

  /// `color`, `alpha` and `hit` are written on the node and belong to its graphic.
  void AddGraphicKeys(const engine::Class& cls, Json& fields) const {
    // Runs after the component's own fields are compiled, so what the node says replaces them.
    SetUnlessNull(fields, "color", Read<engine::Color>(source_, "color"));
    if (const Json alpha = Read<float>(source_, "alpha"); !alpha.is_null()) {
      // Alpha needs a colour to sit in. When neither node nor component gives one, it comes from a
      // fresh object of the class; `create` is set, as `AddComponent` turns away classes without
      // it. A colour [1, 0, 0, 1] with alpha .5 ends as [1, 0, 0, .5].
      if (!fields.contains("color")) {
        const engine::Color usual = static_cast<engine::Graphic&>(*cls.create()).color;
        fields["color"] = {usual.r, usual.g, usual.b, usual.a};
      }
      fields["color"][3] = alpha;
    }
    SetUnlessNull(fields, "hitTarget", Read<bool>(source_, "hit"));
    // Covers nodes that take hits because of a component, such as a button. A `hit` on the node or
    // a `hitTarget` in the fields has the last word.
    if (node_.takesHits && !fields.contains("hitTarget")) fields["hitTarget"] = true;
  }

  // `source_` is initialised from `node_`, so `node_` must be declared first. The references point
  // into the library and the tree, which must outlive the compiler.
  const Art& art_;
  const NodeTree::Node& node_;
  const Value& source_;
  FieldCompiler values_;
};

}  // namespace

std::string CompileTemplate(const std::string& name, const Library& library, Report& report) {
  // Kept in a variable of its own, because the nodes of the tree point into it.
  const Value root = library.templates.Expand(name, report);
  const NodeTree tree(root, report);
  Json nodes = Json::array();
  for (int index = 0; index < std::ssize(tree.nodes()); ++index) {
    nodes.push_back(NodeCompiler(library, tree, index, report).Compile());
  }
  return nodes.dump();
}

}  // namespace pack
