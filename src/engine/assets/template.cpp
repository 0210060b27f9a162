/*
 * Turns a JSON list of nodes into a live tree. Instantiate makes an inactive root and hands it to
 * a Builder, which first creates the other nodes, then sets each node's own values and adds its
 * components, and reads the components' fields last, since those may point at any node or
 * component of the tree. Builder::Read resolves such references, and asset names too. The parsed
 * list stays in the template, so it can be instantiated repeatedly.
 */
#include "engine/assets/template.h"

#include <fmt/format.h>

#include <vector>

#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/json/parse_json.h"
#include "engine/json/record_json.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
namespace {

/// Builds one instance. Its root stays inactive until every field is set.
class Builder final : public ReferenceReader {
 public:
  // The root takes index 0 from the start, so entry 0 of the list describes it and Build creates
  // nodes from entry 1 on.
  Builder(const Json& description, Node& root) : description_(description), nodes_{&root} {}

  void Build() {
    for (std::size_t i = 1; i < description_.size(); ++i) {
      const Json& json = description_[i];
      // A parent has to stand earlier in the list: NodeAt throws for an index that is not created
      // yet.
      Node& node = Node::Create(json.at("name"), &NodeAt(json.at("parent")));
      node.SetActive(json.value("active", true));
      nodes_.push_back(&node);
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) Furnish(*nodes_[i], description_.at(i));
    for (const auto& [cls, component, fields] : pending_) {
      // The cast to void* gives the start of the whole object, which can differ from the address
      // of its Component part.
      ReadFields(*cls, dynamic_cast<void*>(component), *fields, {.references = this});
    }
  }

  void Read(const Type& type, void* value, const Json& json) override {
    switch (type.kind) {
      case Type::Kind::Node: *static_cast<Ref<Node>*>(value) = NodeAt(json); break;
      case Type::Kind::Component: type.bind(value, NodeAt(json)); break;
      case Type::Kind::Sprite: *static_cast<SpritePtr*>(value) = Asset<Sprite>(json); break;
      case Type::Kind::Template: *static_cast<TemplatePtr*>(value) = Asset<Template>(json); break;
      // Any other kind is taken for an event; its calls are added after the listeners it already
      // has.
      default:
        for (const Json& call : json) static_cast<Event*>(value)->listeners.push_back(Bind(call));
    }
  }

 private:
  struct Pending {
    const Class* cls;
    Component* component;
    const Json* fields;
  };

  Node& NodeAt(const Json& index) const { return *nodes_.at(index.get<std::size_t>()); }

  static const Class& ClassOf(const Json& json) {
    const std::string name = json.at("class");
    const Class* cls = FindClass(name);
    if (!cls || !cls->create) throw std::runtime_error("there is no component named " + name);
    return *cls;
  }

  // A missing asset is logged and leaves the reference null, whereas a bad node index or an
  // unknown class or handler throws and ends the build.
  template <class T>
  static std::shared_ptr<const T> Asset(const std::string& name) {
    auto asset = FindAsset<T>(name);
    if (!asset) LogError("No loaded bundle holds " + name);
    return asset;
  }

  void Furnish(Node& node, const Json& json) {
    const auto read = [&json]<class T>(const char* key, T& value) {
      // An absent key leaves the node's value untouched.
      if (const auto given = json.find(key); given != json.end()) ReadValue(TypeOf<T>(), &value, *given);
    };
    read("position", node.position);
    read("size", node.size);
    read("anchorMin", node.anchorMin);
    read("anchorMax", node.anchorMax);
    read("pivot", node.pivot);
    read("scale", node.scale);
    read("rotation", node.rotation);

    if (!json.contains("components")) return;
    for (const Json& entry : json["components"]) {
      const Class& cls = ClassOf(entry);
      Component& component = node.AddComponent(cls.create());
      component.SetEnabled(entry.value("enabled", true));
      // The pointer leads into the template's own JSON, which outlives the Builder.
      if (entry.contains("fields")) pending_.push_back({&cls, &component, &entry["fields"]});
    }
  }

  Event::Listener Bind(const Json& call) const {
    const Class* cls = FindClass(call.at("class").get<std::string>());
    const std::string name = call.at("handler");
    const Handler* handler = cls ? cls->FindHandler(name) : nullptr;
    if (!handler) throw std::runtime_error("there is no handler named " + name);

    // A handler was found, so cls is not null here.
    const Ref<Component> target = detail::FindComponent(NodeAt(call.at("node")), *cls->id);
    const Json argument = call.value("argument", Json());
    const auto invoke = [target, handler, argument] {
      // A call to a target that is doomed or gone is dropped silently.
      if (target.IsAlive()) handler->call(*target, argument);
    };
    if (argument.is_null()) return {invoke, name};
    // The listener also gets its argument as text: a string as it is, without the quotes that dump
    // would add, and the number 2 as "2".
    return {invoke, name, argument.is_string() ? argument.get<std::string>() : argument.dump()};
  }

  const Json& description_;
  std::vector<Node*> nodes_;
  std::vector<Pending> pending_;
};

}  // namespace

Template::Template(std::string name, const std::string& json)
    : name_(std::move(name)), nodes_(std::make_unique<Json>(ParseJson(json))) {
  // The root's own fields are read after the tree is built, so they must be there.
  if (!nodes_->is_array() || nodes_->empty() || !nodes_->front().is_object()) {
    throw std::runtime_error("it holds no list of nodes");
  }
}

// Defined here because the unique_ptr can delete a Json only where that type is complete.
Template::~Template() = default;

Node& Template::Instantiate(Node* parent) const {
  Node& root = Node::Create(name_, parent);
  root.SetActive(false);
  try {
    Builder(*nodes_, root).Build();
  } catch (const std::exception& error) {
    // Destroying the root takes the half-built tree with it, so a failure leaves nothing in the
    // scene.
    root.DestroyNow();
    throw std::runtime_error(fmt::format("The template {} is damaged: {}", name_, error.what()));
  }
  // Build skips the root's "active", which is applied only now that the tree is complete.
  root.SetActive(nodes_->front().value("active", true));
  return root;
}

}  // namespace engine
