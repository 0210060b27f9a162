#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_fwd.h"
#include "engine/json/json_fwd.h"

namespace engine {

class Node;

/// A tree of nodes as the packer compiled it: a JSON list of nodes, parents first.
///
///   {"name": "Man", "parent": 0, "active": false, "position": [0, 0], "size": ..., "anchorMin": ...,
///    "anchorMax": ..., "pivot": ..., "scale": ..., "rotation": 0,
///    "components": [{"class": "Image", "enabled": false, "fields": {"sprite": "courier_stand"}}]}
///
/// What is left out keeps its default. A node or a component is given as the node's index, a sprite or a
/// template by its name, an enumeration as its number, a colour as [r, g, b, a], and an event as a list of
/// {"node": 0, "class": "Mission17", "handler": "Btn_Car", "argument": 2}.
class Template {
 public:
  /// Throws when `json` does not parse, is nested deeper than `kDeepestJson`, or holds no list of nodes.
  Template(std::string name, const std::string& json);
  ~Template();

  const std::string& name() const { return name_; }

  /// Builds the tree, named after the template, as the last child of `parent` (null: at the top level).
  Node& Instantiate(Node* parent = nullptr) const;

 private:
  std::string name_;
  std::unique_ptr<Json> nodes_;
};

}  // namespace engine
