#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its node cover the screen, and shows what lies below it. Canvases are not nested.
class Canvas : public Component {
 public:
  /// Higher ones are drawn later and hit first.
  int order = 0;
  /// The screen shows this width (`match` 0), this height (1) or something between, in canvas units.
  Vec2 referenceResolution{640, 1136};
  float match = 0;
  /// While off, nothing on this canvas is hit.
  bool takesInput = true;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// Follows a change of the screen or of the fields above at once; every frame does it too.
  void Fit();

  void OnEnable() override;
  void OnDisable() override;

  /// The live canvases, back to front.
  static const std::vector<Canvas*>& All();
};

/// Fades everything below its node as one.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// While off, nothing below is hit.
  bool blocksHits = true;

  void Paint(Painter& painter) override;
  void Probe(HitProbe& probe) override;
};

/// Cuts what lies below its node to the node's upright box, for the eye and for the pointer.
class Clip : public Component {
 public:
  void Paint(Painter& painter) override;
  void Probe(HitProbe& probe) override;
};

/// Appends what every canvas shows.
void PaintCanvases(DrawList& list);

}  // namespace engine
