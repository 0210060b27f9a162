#pragma once

#include <cstddef>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

class Outline;

/// Something that is drawn in its node's rectangle.
class Graphic : public Component {
 public:
  Color color;
  /// The pointer can hit it, however transparent it is.
  bool hitTarget = false;

  void Probe(HitProbe& probe) override;

 protected:
  /// The node's outline if it shows, else null.
  const Outline* ShownOutline() const;
  /// Whether a point of the rectangle, in fractions from its lower left, counts as a hit.
  virtual bool IsSolidAt(Vec2 /*fraction*/) const { return true; }

 private:
  // A node loses components only with its life, so the outline is looked for again only when it gains one.
  mutable std::size_t componentsSeen_ = 0;
  mutable const Outline* outline_ = nullptr;
};

}  // namespace engine
