#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Places its node's active children, at the end of every frame. They keep their sizes, and their scale is
/// not counted, so one that pulses does not push the others about.
class Layout : public Component {
 public:
  enum class Align { Start, Center, End };

  /// Kept free at the left and right (x) and at the top and bottom (y).
  Vec2 padding;

  /// At once, for code that needs the places in this frame.
  virtual void Arrange() = 0;
  void LateUpdate() override { Arrange(); }
};

/// One line of children: from the left, or from the top when `vertical`.
class Row : public Layout {
 public:
  bool vertical = false;
  float spacing = 0;
  Align align = Align::Center;       ///< along the line
  Align crossAlign = Align::Center;  ///< across it
  /// The node becomes as long as the line. Its pivot decides which end stays put.
  bool fit = false;

  void Arrange() override;
};

/// Children in the middle of equal cells, line by line from the top; the block is centred from side to side.
class Grid : public Layout {
 public:
  int columns = 2;
  Vec2 cell{100, 100};
  Vec2 spacing;
  /// The node becomes as high as its lines.
  bool fit = false;

  void Arrange() override;
};

}  // namespace engine
