/*
 * Brings a node to a fixed ratio by changing `size`, which counts on top of the stretch that its
 * anchors span.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <cmath>

#include "engine/reflect/declare.h"

namespace engine {

using AspectMode = AspectRatioFitter::Mode;
ENUM(AspectMode, FitInParent, CoverParent, KeepWidth, KeepHeight);
COMPONENT(AspectRatioFitter, Component) { FIELDS(aspectRatio, mode); }

void AspectRatioFitter::Fit() {
  // Zero, infinity and NaN are not normal numbers, and would spoil the size for good.
  if (!std::isnormal(aspectRatio) || aspectRatio < 0 || !node().parent()) return;
  const Vec2 parent = node().parent()->LocalRect().Size();
  const Vec2 anchored = (node().anchorMax - node().anchorMin) * parent;
  const bool followsParent = mode == Mode::FitInParent || mode == Mode::CoverParent;
  if (followsParent) node().size = parent - anchored;

  const Vec2 size = node().size + anchored;
  // In a parent of 200 by 100 at ratio 1, the full size is not too tall: fitting cuts the width to
  // 100, covering raises the height to 200.
  const bool tooTall = size.x < size.y * aspectRatio;
  if (followsParent ? tooTall == (mode == Mode::FitInParent) : mode == Mode::KeepWidth) {
    node().size.y = size.x / aspectRatio - anchored.y;
  } else {
    node().size.x = size.y * aspectRatio - anchored.x;
  }
}

}  // namespace engine
