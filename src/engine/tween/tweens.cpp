/*
 * Builds the ready-made tweens from a target, whose life bounds the animation, and a begin
 * closure. That closure runs when the tween first shows something, reads the start value and
 * returns the function from progress to value, so a tween later in a sequence starts where the one
 * before left the node. What is computed outside the closure, such as the goal of MoveLocal or the
 * path of Shake, is fixed at the call. The closures refer to fields of the target directly, so the
 * target given to Tween must be the object that holds them.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The product is cut to a whole number: 0.35 s at 10 a second makes 3. The minimum of 2 keeps
// Punch from dividing by zero and leaves Shake at least one jolt between its two ends at rest.
int Swings(Seconds duration, int vibrato) {
  return std::max(2, static_cast<int>(duration.count() * static_cast<float>(vibrato)));
}

// A sine damped in a straight line. As `swings` is whole, the sine is back at zero when t is 1.
// With 4 swings the first peak is at t = 0.125, where the strength is 0.875 / 0.875 = 1; the
// third, at 0.625, reaches 0.375 / 0.875, about 0.43.
template <class T>
Tween Punch(Node& node, T& value, T by, Seconds duration, int vibrato, float elasticity) {
  const auto swings = static_cast<float>(Swings(duration, vibrato));
  const auto begin = [=, &value] {
    return [=, &value, start = value](float t) {
      // The first swing goes the whole way.
      const float strength = std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
      // Negative half waves are the swings back, which `elasticity` shortens below.
      const float swing = std::sin(t * swings * kPi) * strength;
      value = start + by * (swing < 0 ? swing * elasticity : swing);
    };
  };
  return Tween(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(AnyNode node, Vec2 to, Seconds duration) { return To(*node, node->position, to, duration); }
Tween MoveX(AnyNode node, float to, Seconds duration) { return To(*node, node->position.x, to, duration); }
Tween MoveY(AnyNode node, float to, Seconds duration) { return To(*node, node->position.y, to, duration); }

// Shifts the goal by the present difference between anchored and local position: with 10 anchored
// and 110 local, a goal of 150 becomes 50. A change of that difference during the tween is not
// followed.
Tween MoveLocal(AnyNode node, Vec2 to, Seconds duration) {
  return Move(node, to + node->position - node->LocalPosition(), duration);
}

Tween MoveLocalY(AnyNode node, float to, Seconds duration) {
  return MoveY(node, to + node->position.y - node->LocalPosition().y, duration);
}

Tween Jump(AnyNode node, Vec2 to, float height, int jumps, Seconds duration) {
  const auto begin = [=] {
    return [=, start = node->LocalPosition()](float t) {
      // Each hop is a parabola that peaks at `height` halfway: with 2 jumps, t = 0.25 gives hop
      // 0.5 and 4 * 0.5 * 0.5 = 1. At t = 1 the hop is 0, so the node lands on `to`.
      const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
      node->SetLocalPosition(Lerp(start, to, t) + Vec2{0, 4 * height * hop * (1 - hop)});
    };
  };
  return Tween(*node, duration, begin).SetEase(Ease::Linear);
}

Tween MoveWorld(AnyNode node, Vec2 to, Seconds duration) {
  return Tween(*node, duration, [=] {
    return [=, start = node->WorldPosition()](float t) { node->SetWorldPosition(Lerp(start, to, t)); };
  });
}

Tween Scale(AnyNode node, Vec2 to, Seconds duration) { return To(*node, node->scale, to, duration); }
Tween Scale(AnyNode node, float to, Seconds duration) { return Scale(node, {to, to}, duration); }

Tween Rotate(AnyNode node, float degrees, Seconds duration, Turn turn) {
  return Tween(*node, duration, [=] {
    const float start = node->rotation;
    float end = degrees;
    if (turn == Turn::By) end += start;
    // The remainder lies within 180 degrees either way: from 350 to 10 it is 20, so the node ends
    // at 370 and not at 10.
    if (turn == Turn::Shortest) end = start + std::remainder(degrees - start, 360.0f);
    return [=](float t) { node->rotation = Lerp(start, end, t); };
  });
}

Tween PunchRotation(AnyNode node, float degrees, Seconds duration, int vibrato, float elasticity) {
  return Punch(*node, node->rotation, degrees, duration, vibrato, elasticity);
}

Tween PunchScale(AnyNode node, Vec2 by, Seconds duration, int vibrato, float elasticity) {
  return Punch(*node, node->scale, by, duration, vibrato, elasticity);
}

Tween PunchPosition(AnyNode node, Vec2 by, Seconds duration, int vibrato, float elasticity) {
  return Punch(*node, node->position, by, duration, vibrato, elasticity);
}

// Moves along a path of random points drawn once, at the call, so loops and restarts repeat the
// same shake.
Tween Shake(AnyNode node, Vec2 strength, Seconds duration, int vibrato, float randomness) {
  const int jolts = Swings(duration, vibrato);
  std::vector<Vec2> path(jolts + 1);  // begins and ends at rest
  float degrees = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < jolts; ++i) {
    // With 10 jolts the strength falls from 1 at the first point to 0.2 at the ninth.
    const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(jolts);
    path[i] = Transform::From({}, degrees, {fade, fade}).xAxis * strength;
    degrees += 180 + Random::Range(-randomness, randomness);
  }
  const auto begin = [=] {
    return [=, start = node->position](float t) {
      // Progress beyond 1, as in incremental loops, would run off the path without the clamp. At
      // exactly 1 the limit on `leg` keeps leg + 1 on the last point.
      const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(jolts);
      const int leg = std::min(static_cast<int>(along), jolts - 1);
      node->position = start + Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
    };
  };
  return Tween(*node, duration, begin).SetEase(Ease::Linear);
}

// A null target throws here, like any empty reference.
Tween Fade(Graphic* graphic, float alpha, Seconds duration) {
  Graphic& target = *Ref(graphic);
  return To(target, target.color.a, alpha, duration);
}

Tween Fade(CanvasGroup* group, float alpha, Seconds duration) {
  CanvasGroup& target = *Ref(group);
  return To(target, target.alpha, alpha, duration);
}

Tween Tint(Graphic* graphic, Color to, Seconds duration) {
  Graphic& target = *Ref(graphic);
  return To(target, target.color, to, duration);
}

Tween Fill(Image* image, float amount, Seconds duration) {
  Image& target = *Ref(image);
  return To(target, target.fillAmount, amount, duration);
}

// Sets the whole prefix anew at every step, so playing backwards hides the text again. Of 10
// visible characters, t = 0.26 shows 3, as 2.6 is rounded.
Tween Type(Text* label, std::string text, Seconds duration) {
  const auto length = static_cast<float>(VisibleLength(text));
  return Tween(*Ref(label), duration, [=] {
    return [=](float t) { label->text = VisiblePrefix(text, static_cast<int>(std::lround(t * length))); };
  });
}

}  // namespace engine::tween
