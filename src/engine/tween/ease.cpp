/*
 * Computes easing curves from a progress value, dealing with both ends before it picks a formula.
 * The curves may leave 0..1 in between.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/declare.h"

namespace engine {

ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, InBack, OutBack, OutBounce, OutElastic);

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at 0.2 it gives about -0.046.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // ten per cent
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A parabola with its lowest point, `1 - height`, at `peak`. Neighbouring arcs meet at 1: at x =
  // 2 both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
  const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1 / 4.0f);
  if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
  return arc(2.625f, 1 / 64.0f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact, which the formulas alone do not: at 1, `OutElastic` would give about
  // 1.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InBack: return InBack(t);
    // An ease out is the ease in turned round: progress counted from the end, and the result taken
    // from 1.
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
  }
  return t;
}

}  // namespace engine
