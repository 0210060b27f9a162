/*
 * Tests the pointer against a graphic's rectangle and shape, and finds the node's outline for
 * derived classes to draw.
 */
#include "engine/ui/graphic.h"

#include "engine/input/pointer.h"
#include "engine/reflect/declare.h"
#include "engine/ui/outline.h"

namespace engine {

COMPONENT(Graphic, Component) { FIELDS(color, hitTarget); }

void Graphic::Probe(HitProbe& probe) {
  // The empty rectangle must be refused before the division by its size.
  if (!hitTarget || probe.rect.IsEmpty() || !probe.rect.Contains(probe.point)) return;
  const Vec2 offset = probe.point - probe.rect.min, size = probe.rect.Size();
  if (IsSolidAt({offset.x / size.x, offset.y / size.y})) probe.hit = true;
}

const Outline* Graphic::ShownOutline() const {
  if (const std::size_t count = node().components().size(); count != componentsSeen_) {
    componentsSeen_ = count;
    outline_ = node().GetComponent<Outline>();
  }
  // Asked anew at each call, since only the pointer is cached and the outline may be switched off
  // or thinned to nothing.
  return outline_ && outline_->enabled() && outline_->width > 0 ? outline_ : nullptr;
}

}  // namespace engine
