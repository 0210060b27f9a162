#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that is drawn in its node's rectangle.
class Graphic : public Component {
 public:
  Color color;
  /// The pointer can hit it, however transparent it is.
  bool hitTarget = false;

  void Probe(HitProbe& probe) override;

 protected:
  /// Whether a point of the rectangle, in fractions from its lower left, counts as a hit.
  virtual bool IsSolidAt(Vec2 /*fraction*/) const { return true; }
};

}  // namespace engine
