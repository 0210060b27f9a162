/*
 * Answers from the current scene which nodes show, which take a tap or drag, and at which pixel.
 * FindSpot cuts a node's box to its visible part, samples pixels there and hit-tests them until
 * one delivers the gesture to the node. When that fails, Obstacle goes over the same ground to put
 * the cause into words. Dump prints the tree with the results of both. Nothing is cached, so an
 * answer holds only for the scene as it was at the call, and the node pointers are borrowed from
 * it.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/app/screen.h"
#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/game.h"

namespace playtest {

using namespace engine;

namespace {

// Returns the first live component that casts to T, or null. Because of the dynamic_cast, T may be
// a base or an interface such as ClickHandler.
template <class T>
T* Live(const Node& node) {
  for (const auto& component : node.components()) {
    if (auto* found = component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
  }
  return nullptr;
}

template <class Predicate>
bool AnyWithin(const Node& node, Predicate holds) {
  return holds(node) ||
         std::ranges::any_of(node.children(), [&](const auto& child) { return AnyWithin(*child, holds); });
}

// A node counts as within itself; null is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

/// The part of a box that is on the screen and inside every clip around the node.
Rect Uncut(const Node& node, Rect box) {
  // Starts at the node itself, so its own clip cuts its box too.
  for (const Node* above = &node; above; above = above->parent()) {
    if (Live<Clip>(*above)) box = box.Intersection(above->WorldBounds());
  }
  return box.Intersection({{}, ScreenSize()});
}

bool TakesHits(const Node& node) {
  const Graphic* graphic = Live<Graphic>(node);
  return graphic && graphic->hitTarget;
}

/// The middles of a grid of cells over the box, from the inside out.
std::vector<Vec2> Samples(const Rect& box, int side) {
  std::vector<Vec2> points;
  if (box.IsEmpty()) return points;
  for (int cell = 0; cell < side * side; ++cell) {
    const int column = cell % side, row = cell / side;
    // Aims at the middle of the cell, then snaps to the middle of a pixel. With side 3 and a box
    // from 0 to 90, column 1 gives 1.5 / 3 = 0.5 of the width, 45, and so 45.5. In a box with
    // fewer pixels than cells, points repeat.
    const Vec2 point = box.At(Vec2{column + 0.5f, row + 0.5f} / side);
    points.push_back({std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f});
  }
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - box.Center()).Length(); });
  return points;
}

/// Pixels to try: over the node itself, then over the parts below it that take hits.
std::vector<Vec2> Candidates(const Node& node, bool quick) {
  std::vector<Vec2> points;
  // Each part adds up to 9 points for a quick search or 441 for a full one. They are sorted within
  // their part, not across parts.
  node.Visit([&](const Node& part) {
    if (!TakesHits(part)) return;
    const std::vector<Vec2> more = Samples(Uncut(part, part.WorldBounds()), quick ? 3 : 21);
    points.insert(points.end(), more.begin(), more.end());
  });
  return points;
}

Node* Receiver(Node& hit, Gesture gesture) {
  return gesture == Gesture::Tap ? FindHandler<ClickHandler>(&hit) : FindHandler<DragHandler>(&hit);
}

std::string Describe(Node& node) {
  const Rect box = node.WorldBounds();
  // In engine coordinates y grows upward, so {0, 1} is the upper left corner. On a screen 600
  // high, a top edge at 500 is printed as 100.
  const Vec2 corner = FlipY(box.At({0, 1}));
  std::string text = fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", node.name, corner.x, corner.y,
                                 box.Size().x, box.Size().y);
  if (const Image* image = Live<Image>(node); image && image->sprite) text += " " + image->sprite->name;
  if (const Text* label = Live<Text>(node)) text += fmt::format(" \"{}\"", label->text);
  if (Live<Graphic>(node) && !Draws(node)) text += " (unseen)";
  if (!TakesTaps(node) && !TakesDrags(node)) return TakesHits(node) ? text + " BLOCKS" : text;

  // A node that takes both gestures is listed, and searched, as a tap target.
  const Gesture gesture = TakesTaps(node) ? Gesture::Tap : Gesture::Drag;
  text += gesture == Gesture::Tap ? " TAP" : " DRAG";
  if (const Button* button = Live<Button>(node)) {
    for (const Event::Listener& bound : button->onClick.listeners) {
      for (const std::string& word : {bound.handler, bound.argument}) text += word.empty() ? "" : " " + word;
    }
  }
  const std::optional<Vec2> spot = FindSpot(node, gesture);
  if (!spot) return fmt::format("{} ({})", text, Obstacle(node));
  return fmt::format("{} at {:.0f} {:.0f}", text, FlipY(*spot).x, FlipY(*spot).y);
}

void DumpChildren(const Node& parent, int depth, std::ostream& out) {
  for (const auto& child : parent.children()) {
    // Leaves out a whole branch when nothing in it draws or takes hits, but keeps a bare parent
    // for the sake of its children.
    if (!AnyWithin(*child, [](const Node& node) { return Draws(node) || TakesHits(node); })) continue;
    out << std::string(2 * depth, ' ') << Describe(*child) << '\n';
    DumpChildren(*child, depth + 1, out);
  }
}

}  // namespace

bool Draws(const Node& node) {
  const Graphic* graphic = Live<Graphic>(node);
  if (!graphic || graphic->color.a <= 0 || Uncut(node, node.WorldBounds()).IsEmpty()) return false;
  if (const Text* label = Live<Text>(node); label && label->text.empty()) return false;
  // One group at zero alpha anywhere above hides the node, whatever its own color.
  for (const Node* above = &node; above; above = above->parent()) {
    if (const auto* group = Live<CanvasGroup>(*above); group && group->alpha <= 0) return false;
  }
  return true;
}

// Its own inverse, so it serves both directions.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, ScreenSize().y - pixel.y}; }

Nodes FindNodes(const std::function<bool(const Node&)>& wanted) {
  Nodes found;
  Scene::Current().root().Visit([&](Node& node) {
    // Doomed nodes are passed over, so callers aren't handed one that is about to go.
    if (!node.IsDoomed() && wanted(node)) found.push_back(&node);
  });
  return found;
}

Nodes NodesNamed(const std::string& name) {
  return FindNodes([&](const Node& node) {
    // The plain name test spares building a path for most nodes. The added slashes make matches
    // start at a whole name: "Handle" finds "Door/Handle" but not "Door/BigHandle".
    return !node.name.empty() && name.ends_with(node.name) && ("/" + node.Path()).ends_with("/" + name);
  });
}

Nodes NodesBoundTo(const std::string& handler, const std::optional<std::string>& argument) {
  return FindNodes([&](const Node& node) {
    const Button* button = node.GetComponent<Button>();
    return button && std::ranges::any_of(button->onClick.listeners, [&](const Event::Listener& bound) {
             // An absent argument matches every listener of the handler; an empty string matches
             // only those bound with an empty one.
             return bound.handler == handler && (!argument || bound.argument == *argument);
           });
  });
}

bool IsShown(const Node& node) { return AnyWithin(node, Draws); }

std::vector<Text*> ShownLabels(const Node& within) {
  std::vector<Text*> labels = within.GetComponentsInChildren<Text>();
  std::erase_if(labels, [](const Text* label) { return !Draws(label->node()); });
  return labels;
}

bool TakesTaps(const Node& node) { return Live<ClickHandler>(node) != nullptr; }
bool TakesDrags(const Node& node) { return Live<DragHandler>(node) != nullptr; }

std::optional<Vec2> FindSpot(Node& node, Gesture gesture, bool quick) {
  if (!node.IsActiveInHierarchy()) return std::nullopt;
  // A button that is off rules out taps only; a drag is still searched for.
  if (const Button* button = Live<Button>(node); button && !button->interactable && gesture == Gesture::Tap) {
    return std::nullopt;
  }
  // A mere group stands for whatever is in it; otherwise a button inside must not get the gesture instead.
  const bool isGroup = !TakesHits(node) && Receiver(node, gesture) != &node;
  // Points nearest the middle of a part come first, so the first that passes is the answer. A
  // quick search may miss a narrow gap that the full grid finds.
  for (const Vec2 point : Candidates(node, quick)) {
    Nodes hits = HitTest(point);
    // A foreign node on top may have a hole at this pixel. It is then dropped, and the node
    // beneath is judged as the front one. Only one such node is looked through.
    if (!hits.empty() && hits.front() != &node && game::HasHoleAt(*hits.front(), point))
      hits.erase(hits.begin());
    if (hits.empty() || !IsWithin(hits.front(), node)) continue;
    // Being hit isn't enough: unless the node is a mere group, the part hit must lead to the same
    // receiver as the node itself.
    if (isGroup || Receiver(*hits.front(), gesture) == Receiver(node, gesture)) return point;
  }
  return std::nullopt;
}

// Meant for a node where FindSpot found nothing; it doesn't check that itself. The tests run from
// the plainest cause to the subtlest, and the first that applies is reported, so their order
// decides the wording.
std::string Obstacle(Node& node) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (!above->active()) return above == &node ? "it is inactive" : above->name + " above it is inactive";
  }
  if (const Button* button = Live<Button>(node); button && !button->interactable) return "its button is off";
  if (!AnyWithin(node, TakesHits)) return "it takes no hits";
  const std::vector<Vec2> points = Candidates(node, false);
  if (points.empty()) return "it is off the screen, clipped away or has no size";
  for (const Vec2 point : points) {
    const Nodes hits = HitTest(point);
    // The node is among the hits here, so the pixel does reach it, and the front hit is named as
    // what lies over it.
    if (std::ranges::any_of(hits, [&](const Node* hit) { return IsWithin(hit, node); })) {
      return "it is covered by " + hits.front()->Path();
    }
  }
  return "hits pass through it: its picture is transparent, or its group or canvas takes none";
}

// The root gets no line of its own; its children start at depth 0.
void Dump(std::ostream& out) { DumpChildren(Scene::Current().root(), 0, out); }

}  // namespace playtest
