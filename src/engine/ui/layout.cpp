#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/declare.h"

namespace engine {

using LayoutAlign = Layout::Align;
ENUM(LayoutAlign, Start, Center, End);
COMPONENT(Layout, Component) { FIELDS(padding); }
COMPONENT(Row, Layout) { FIELDS(vertical, spacing, align, crossAlign, fit); }
COMPONENT(Grid, Layout) { FIELDS(columns, cell, spacing, fit); }

namespace {

constexpr float kNegligible = 0.01f;  // rounding must not keep a still layout moving

bool IsPlaced(const std::unique_ptr<Node>& child) { return child->active() && !child->IsDoomed(); }

/// The share of the free room that goes before.
float Share(Layout::Align align) { return static_cast<float>(align) / 2; }

// The parent's rectangle is worked out once and handed down, not found again for each child: that would go
// up the whole tree every time.

/// The child's rectangle, in its own space, within the parent's rectangle `parent`.
Vec2 SizeIn(const Node& child, const Rect& parent) { return child.PlaceIn(parent).rect.Size(); }

/// Puts the child's upper left corner `offset` to the right of and below that of the parent's rectangle.
void Place(Node& child, const Rect& parent, Vec2 offset) {
  const Node::Placement own = child.PlaceIn(parent);
  const Vec2 pivot = parent.At({0, 1}) + Vec2{offset.x, -offset.y} - own.rect.At({0, 1});
  if ((pivot - own.toParent.origin).Length() > kNegligible) child.SetLocalPosition(pivot);
}

void Resize(Node& node, float Vec2::*axis, float length) {
  const float change = length - node.LocalRect().Size().*axis;
  if (std::abs(change) > kNegligible) node.size.*axis += change;
}

}  // namespace

void Row::Arrange() {
  const auto along = vertical ? &Vec2::y : &Vec2::x;
  const auto across = vertical ? &Vec2::x : &Vec2::y;
  const auto& children = node().children();

  Rect rect = node().LocalRect();
  float length = std::ranges::any_of(children, IsPlaced) ? -spacing : 0;
  for (const auto& child : children) {
    if (IsPlaced(child)) length += SizeIn(*child, rect).*along + spacing;
  }
  if (fit) {
    Resize(node(), along, length + 2 * padding.*along);
    rect = node().LocalRect();
  }
  const Vec2 room = rect.Size() - padding * 2;
  Vec2 offset;
  offset.*along = padding.*along + (room.*along - length) * Share(align);
  for (const auto& child : children) {
    if (!IsPlaced(child)) continue;
    const Vec2 size = SizeIn(*child, rect);
    offset.*across = padding.*across + (room.*across - size.*across) * Share(crossAlign);
    Place(*child, rect, offset);
    offset.*along += size.*along + spacing;
  }
}

void Grid::Arrange() {
  const auto& children = node().children();
  const int perLine = std::max(1, columns);
  const int lines = (static_cast<int>(std::ranges::count_if(children, IsPlaced)) + perLine - 1) / perLine;
  const auto cells = [&](int x, int y) { return (cell + spacing) * Vec2{1.0f * x, 1.0f * y}; };
  const Vec2 block = cells(perLine, lines) - spacing;
  if (fit) Resize(node(), &Vec2::y, std::max(0.0f, block.y) + 2 * padding.y);

  const Rect rect = node().LocalRect();
  const Vec2 corner{(rect.Size().x - block.x) / 2, padding.y};
  for (int index = 0; const auto& child : children) {
    if (!IsPlaced(child)) continue;
    const Vec2 margin = (cell - SizeIn(*child, rect)) / 2;
    Place(*child, rect, corner + cells(index % perLine, index / perLine) + margin);
    ++index;
  }
}

}  // namespace engine
