#include "engine/ui/outline.h"

#include "engine/reflect/declare.h"

namespace engine {

COMPONENT(Outline, Component) { FIELDS(color, width); }

const Outline* Outline::Of(const Node& node) {
  if (node.components().size() < 2) return nullptr;  // most graphics are alone on their node
  const auto* outline = node.GetComponent<Outline>();
  return outline && outline->enabled() && outline->width > 0 ? outline : nullptr;
}

}  // namespace engine
