#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Covers its node with its colour, but for a round hole with a soft edge. The hole takes hits like the rest.
class CircularHole : public Graphic {
 public:
  CircularHole();

  // In the node's space.
  Vec2 center;
  float radius = 100;

  void Paint(Painter& painter) override;

 private:
  Texture hole_;
};

}  // namespace engine
