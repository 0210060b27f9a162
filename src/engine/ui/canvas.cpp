/*
 * Fits canvases to the screen and paints their node trees back to front. Live canvases enter a
 * shared list when enabled and leave it when disabled; PaintCanvases walks that list in order. The
 * painter goes down the tree by value, so a component's change to clip, alpha or transform reaches
 * the later components of its node and the children, but no sibling.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/base/run_local.h"
#include "engine/input/pointer.h"
#include "engine/reflect/declare.h"
#include "engine/scene/scene.h"

namespace engine {

COMPONENT(Canvas, Component) { FIELDS(order, referenceResolution, match, takesInput); }
COMPONENT(CanvasGroup, Component) { FIELDS(alpha, blocksHits); }
COMPONENT(Clip, Component) {}

namespace {

struct LiveCanvases : std::vector<Canvas*> {};

void PaintTree(const Node& node, Painter painter) {
  const Node::Placement placement = node.PlaceIn(painter.rect);
  painter.rect = placement.rect;
  painter.toScreen = painter.toScreen * placement.toParent;
  for (const auto& component : node.components()) {
    if (component->Answers(Component::kPaint) && component->IsLive()) component->Paint(painter);
  }
  if (painter.alpha <= 0) return;
  for (const auto& child : node.children()) {
    if (child->active()) PaintTree(*child, painter);
  }
}

}  // namespace

// Blends the two ratios by their exponents: 1280 by 1136 pixels against 640 by 1136 gives 2 at
// match 0, 1 at match 1 and about 1.41 at 0.5.
float Canvas::ScaleFactor() const {
  const Vec2 screen = ScreenSize();
  return std::pow(screen.x / referenceResolution.x, 1 - match) *
         std::pow(screen.y / referenceResolution.y, match);
}

void Canvas::Fit() {
  const float factor = ScaleFactor();
  Node& own = node();
  own.anchorMin = own.anchorMax = own.pivot = {0.5f, 0.5f};
  // Size times scale is the screen again: at factor 2, 1280 pixels are 640 units.
  own.size = ScreenSize() / factor;
  own.scale = {factor, factor};
  own.SetWorldPosition(ScreenSize() / 2);
}

void Canvas::OnEnable() {
  RunLocal<LiveCanvases>().push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(RunLocal<LiveCanvases>(), this); }

const std::vector<Canvas*>& Canvas::All() {
  auto& canvases = RunLocal<LiveCanvases>();
  // `order` is a public field and may change at any time, so it is checked at every call. Canvases
  // of equal order keep their places. The result is the live list itself: enabling or disabling a
  // canvas while walking it invalidates the iteration.
  if (!std::ranges::is_sorted(canvases, {}, &Canvas::order))
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
  return canvases;
}

void CanvasGroup::Paint(Painter& painter) { painter.alpha *= alpha; }
void CanvasGroup::Probe(HitProbe& probe) { probe.blocked |= !blocksHits; }

void Clip::Paint(Painter& painter) {
  // Intersecting means that a nested clip can narrow the outer one but not widen it.
  painter.clip = painter.clip.Intersection(painter.toScreen.Bounds(painter.rect));
}
void Clip::Probe(HitProbe& probe) { probe.blocked |= !probe.rect.Contains(probe.point); }

void PaintCanvases(DrawList& list) {
  for (const Canvas* canvas : Canvas::All()) {
    const Node& holder = canvas->node().parent() ? *canvas->node().parent() : Scene::Current().root();
    PaintTree(canvas->node(), {&list, holder.ToWorld(), holder.LocalRect(), {{}, ScreenSize()}});
  }
}

}  // namespace engine
