#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Zelvik {

/// A new T on a top-level node of its own, which survives scene loads.
template <class T>
T& CreatePersistent(std::string nodeName) {
  Node& node = Node::Create(std::move(nodeName));
  node.persistent = true;
  return node.AddComponent<T>();
}

}  // namespace Zelvik
