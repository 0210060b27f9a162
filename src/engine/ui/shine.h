#pragma once

#include <memory>

#include "engine/assets/asset_fwd.h"
#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A slanted band of light that sweeps from left to right over its node's image, within the image's shape.
/// It comes after the image among the node's components; nine-slice borders are not followed.
class Shine : public Component {
 public:
  Color color{1, 1, 1, 0.8f};  ///< in the middle of the band
  float width = 0.35f;         ///< a fraction of the way that it sweeps
  Seconds duration = 1s;

  /// Sweeps once, in game time. Await the tween, or give it an `OnComplete`.
  Tween Play();

  void Paint(Painter& painter) override;

 private:
  float progress_ = 0;
  SpritePtr sprite_;
  std::unique_ptr<Texture> shape_;  ///< of `sprite_`, in white
};

}  // namespace engine
