/*
 * Finds the nodes under a screen point by walking the canvases' trees, carrying the point down
 * into each visited node's own space. The node's components set on a shared probe whether it is
 * hit, or blocked together with its subtree.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/input/deliver.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Appends the hits back to front. `outer` is the probe of the node's parent.
void Collect(Node& node, const HitProbe& outer, std::vector<Node*>& hits) {
  if (!node.IsActiveInHierarchy() || node.IsDoomed()) return;
  const Node::Placement placement = node.PlaceIn(outer.rect);
  HitProbe probe{placement.toParent.Inverse()(outer.point), placement.rect};
  for (const auto& component : node.components()) {
    if (component->IsLive()) component->Probe(probe);
  }
  if (probe.blocked) return;
  if (probe.hit) hits.push_back(&node);
  // Parents precede children and earlier siblings later ones, so the reversal in `HitTest` puts
  // the last visited first.
  for (const auto& child : node.children()) Collect(*child, probe, hits);
}

}  // namespace

void Click(Node& hit, const PointerEvent& event) {
  Deliver(FindHandler<ClickHandler>(&hit), &ClickHandler::OnPointerClick, event);
}

std::vector<Node*> HitTest(Vec2 screenPoint) {
  std::vector<Node*> hits;
  for (const Canvas* canvas : Canvas::All()) {
    if (!canvas->takesInput) continue;
    const std::vector<Node*> above = HitTest(screenPoint, canvas->node());
    // Hits of a canvas later in `All` go in front of those found so far.
    hits.insert(hits.begin(), above.begin(), above.end());
  }
  return hits;
}

std::vector<Node*> HitTest(Vec2 screenPoint, Node& within) {
  const Node& holder = within.parent() ? *within.parent() : Scene::Current().root();
  std::vector<Node*> hits;
  Collect(within, {holder.WorldToLocal(screenPoint), holder.LocalRect()}, hits);
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace engine
