#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;  ///< screen pixels from the lower left
  Vec2 uv;        ///< from the texture's upper left
  std::array<std::uint8_t, 4> rgba;

  bool operator==(const Vertex&) const = default;
};

/// Four corners in order around it; a triangle repeats its last one.
struct Quad {
  TexturePointer texture;  ///< null: plain colour
  Rect clip;
  std::array<Vertex, 4> corners;

  bool operator==(const Quad&) const = default;
};

/// A whole frame, back to front.
using DrawList = std::vector<Quad>;

/// What a component draws with. Changes to it hold for the rest of the node and for the node's children.
struct Painter {
  DrawList* list;
  Transform toScreen;
  Rect rect;  ///< the node's, in its own space
  Rect clip;  ///< on the screen
  float alpha = 1;

  /// Shows the part `uv` of the texture (in fractions from its lower left) on `area` of the node's space.
  void Draw(Texture* texture, const Rect& area, const Rect& uv, Color color) const;
};

}  // namespace engine
