#pragma once

#include "engine/assets/asset_fwd.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Outline;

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

  /// Where the sprite lies in the node's rectangle.
  Rect SpriteArea(const Rect& rect) const;

  void Paint(Painter& painter) override;

 protected:
  bool IsSolidAt(Vec2 fraction) const override;

 private:
  Rect FilledPart(const Rect& area) const;
  void PaintRim(const Painter& painter, const Rect& area, const Outline& outline);

  // Made from the sprite when first needed, and again when it changes.
  struct Rim {
    std::weak_ptr<const Sprite> of;
    float width = 0;
    SpritePtr sprite;
  } rim_;
  mutable struct {
    std::weak_ptr<const Sprite> of;
    Pixels pixels;
  } hitShape_;
};

}  // namespace engine
