#pragma once

#include "engine/assets/asset_fwd.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the node (nine-sliced when it has borders), or without one a plain colour.
class Image : public Graphic {
 public:
  enum class FillFrom { Left, Right, Bottom, Top };

  SpritePtr sprite;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// How much of it shows, from 0 to 1.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  /// Taps on pixels of the sprite that are more transparent than this pass through.
  float alphaHitThreshold = 0;

  /// Gives the node the sprite's own size.
  void SetNativeSize();
  /// Shows another sprite at its own size.
  void ShowNative(SpritePtr next);

  void Paint(Painter& painter) override;

 protected:
  bool IsSolidAt(Vec2 fraction) const override;
};

}  // namespace engine
