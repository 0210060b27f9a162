#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps its node at a ratio of width to height.
class AspectRatioFitter : public Component {
 public:
  enum class Mode {
    FitInParent,  ///< as large as fits in the parent
    CoverParent,  ///< as small as covers the parent
    KeepWidth,
    KeepHeight,
  };

  float aspectRatio = 1;
  Mode mode = Mode::FitInParent;

  /// At once; the end of every frame does it too.
  void Fit();
  void LateUpdate() override { Fit(); }
};

}  // namespace engine
