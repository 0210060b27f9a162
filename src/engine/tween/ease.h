#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  OutCubic,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

/// Maps progress from 0..1 onto the curve, which starts at 0 and ends at 1.
float Eased(Ease ease, float progress);

}  // namespace engine
