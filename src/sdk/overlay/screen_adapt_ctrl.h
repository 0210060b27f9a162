#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Z_SDK {

/// Makes the canvas on its node show the whole of its reference resolution, and measures the screen.
class ScreenAdaptCtrl : public Component {
 public:
  struct Measures {
    bool IsPad = false;
    float ScreenAspect = 0;  ///< width over height
    Vec3 FullScreenScale, FullScreenSize;

    bool IsNotch() const { return ScreenAspect <= 0.5f; }
  };
  /// As they were when the last one started.
  static const Measures& Screen();

  void Start() override;
};

}  // namespace Z_SDK
