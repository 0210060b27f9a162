#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;

/// The ready-made tweens. Angles are degrees, anticlockwise.
namespace tween {

/// Animates a value that lives in `target`.
template <class T>
Tween To(const Object& target, T& value, T end, Seconds duration) {
  return Tween(target, duration, [&value, end] {
    return [&value, start = value, end](float t) { value = Lerp(start, end, t); };
  });
}

// Of the anchored position.
Tween Move(AnyNode node, Vec2 to, Seconds duration);
Tween MoveX(AnyNode node, float to, Seconds duration);
Tween MoveY(AnyNode node, float to, Seconds duration);
// Of the position measured from the parent's pivot.
Tween MoveLocal(AnyNode node, Vec2 to, Seconds duration);
Tween MoveLocalY(AnyNode node, float to, Seconds duration);
Tween Jump(AnyNode node, Vec2 to, float height, int jumps, Seconds duration);
/// To a point of the screen.
Tween MoveWorld(AnyNode node, Vec2 to, Seconds duration);

Tween Scale(AnyNode node, Vec2 to, Seconds duration);
Tween Scale(AnyNode node, float to, Seconds duration);

enum class Turn { Shortest, Full, By };
Tween Rotate(AnyNode node, float degrees, Seconds duration, Turn turn = Turn::Shortest);

// These swing about the present value `vibrato` times a second, die down and end where they began.
// `elasticity` is how far the swing back goes, from 0 to 1.
Tween PunchRotation(AnyNode node, float degrees, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(AnyNode node, Vec2 by, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(AnyNode node, Vec2 by, Seconds duration, int vibrato = 10, float elasticity = 1);
/// `randomness`: by how many degrees a jolt may stray from the opposite of the one before.
Tween Shake(AnyNode node, Vec2 strength, Seconds duration, int vibrato = 10, float randomness = 90);

Tween Fade(Graphic* graphic, float alpha, Seconds duration);
Tween Fade(CanvasGroup* group, float alpha, Seconds duration);
Tween Tint(Graphic* graphic, Color to, Seconds duration);
Tween Fill(Image* image, float amount, Seconds duration);
/// Reveals the text character by character, keeping colour tags whole.
Tween Type(Text* label, std::string text, Seconds duration);

}  // namespace tween
}  // namespace engine
