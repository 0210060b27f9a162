#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "pack/value.h"

namespace pack {

/// The nodes of an expanded template, parents first, with the classes of their components.
class NodeTree {
 public:
  static constexpr int kNone = -1;

  struct Component {
    const engine::Class* cls;
    Value fields;
  };

  struct Node {
    const Value* source;  ///< its key is the node's name
    int parent = kNone;
    int end = 0;                        ///< the nodes below it are those after it and before this one
    std::vector<Component> components;  ///< in the order in which they are added
    bool takesHits = false;

    const Component* Find(const std::type_info& cls) const;
  };

  /// `root` must outlive the tree.
  NodeTree(const Value& root, Report& report);

  const std::vector<Node>& nodes() const { return nodes_; }
  const Node& operator[](int index) const { return nodes_[index]; }

  /// What a name or path means to the node `from`: none when it is unknown, several when it is ambiguous.
  std::vector<int> Resolve(int from, std::string_view path) const;

 private:
  void Add(const Value& source, int parent, Report& report);
  std::vector<int> Below(int scope, std::string_view name) const;
  std::vector<int> Nearest(int from, std::string_view name) const;
  std::vector<int> Within(int scope, std::string_view name) const;

  std::vector<Node> nodes_;
};

}  // namespace pack
