#pragma once

#include "engine/json/json.h"
#include "engine/reflect/type.h"
#include "pack/art.h"
#include "pack/catalog.h"
#include "pack/node_tree.h"
#include "pack/template_sources.h"

namespace pack {

/// What a template may name.
struct Library {
  const Art& art;
  const TemplateSources& templates;
  const Catalog& catalog;
};

/// Turns the values written on one node into the JSON that the engine reads, guided by the declared types.
/// A faulty value is reported and comes out as null.
class FieldCompiler {
 public:
  FieldCompiler(const Library& library, const NodeTree& tree, int node, Report& report)
      : library_(library), tree_(tree), node_(node), report_(report) {}

  /// The given fields of a component or record, and the references that bind by their name.
  engine::Json Fields(const engine::Class& cls, const Value& given) const;
  /// `namesOf`: the kind of content that the value must name, if any.
  engine::Json Compile(const engine::Type& type, const Value& value, std::string_view namesOf = {}) const;
  /// A list of exactly `count` numbers.
  engine::Json Numbers(const Value& value, std::size_t count) const;

  /// Reports a problem, naming the template when the place lies in one of its bases.
  engine::Json Fail(const Place& place, const std::string& message) const;

 private:
  engine::Json Scalar(const engine::Type& type, const Value& value) const;
  template <class T>
  engine::Json Number(const Value& value) const;
  engine::Json Member(const engine::Enum* enumeration, const Value& value) const;
  engine::Json Asset(const engine::Type& type, const Value& value) const;
  engine::Json Reference(const engine::Type& type, const Value& value) const;
  engine::Json Listener(const Value& value) const;
  engine::Json Call(int node, const engine::Class& cls, const engine::Handler& handler,
                    const Value& argument) const;
  /// What an absent field is taken to say: the nodes that are named after it. Null when there are none.
  Value Implied(const engine::Field& field, const Place& place) const;
  const TemplateSource& Source() const { return *library_.templates.Find(tree_[0].source->key); }

  const Library& library_;
  const NodeTree& tree_;
  int node_;
  Report& report_;
};

}  // namespace pack
