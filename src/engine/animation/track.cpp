/*
 * Computes a node's pose for a given time from lists of keys. `Bind` must come first: it stores
 * the rest pose, to which position and rotation keys are added and by which scale keys are
 * multiplied. `ShowIdle` wraps the time and `ShowInClip` clamps it; both then pass it to
 * `ShowValues` and `ShowFrame`, which find their place through `KeyAt`.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/declare.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

RECORD(Track) {
  OPTIONAL_FIELDS(node, frames);
  FIELDS(x, y, rotation, scale, scaleX, scaleY, alpha, time, times, delay, ease, swing);
}

namespace {

float Wrapped(double seconds, float period) {
  // `floor` also brings times before the delay into range: -0.25 in a period of 1 gives 0.75. The
  // cast comes last, so that a long running time loses no precision.
  return static_cast<float>(seconds - period * std::floor(seconds / period));
}

}  // namespace

void Track::Bind(Node& fallback) {
  if (!node) node = fallback;
  restPosition_ = node->position;
  restScale_ = node->scale;
  restRotation_ = node->rotation;
}

void Track::ShowIdle(double seconds) const {
  if (!node) return;
  const float length = Length(1);
  const float lap = Wrapped(seconds - delay, length);
  // There and back over two laps: with a length of 2, second 1 gives 1, second 2 gives 2 and
  // second 3 gives 1 again.
  const float swung = length - std::abs(Wrapped(seconds - delay, 2 * length) - length);
  ShowValues(swing ? swung : lap, length);
  ShowFrame(lap, length);
}

void Track::ShowInClip(float seconds, float clipLength) const {
  if (!node) return;
  const float length = Length(clipLength - delay);
  const float held = std::clamp(seconds - delay, 0.0f, length);
  ShowValues(held, length);
  ShowFrame(held, length);
}

float Track::Length(float fallback) const {
  const float given = time > 0 || times.empty() ? time : times.back();
  // `time` comes first, then the last of `times`, then the fallback. The floor keeps the divisions
  // by the length valid, even when the delay outlasts the clip.
  return std::max(given > 0 ? given : fallback, 0.001f);
}

/// The index of the key that was passed last, plus the share of the way to the next.
float Track::KeyAt(float seconds, float length, std::size_t keys) const {
  if (times.size() != keys) return seconds / length * static_cast<float>(keys - 1);
  // `times` must ascend. With times 0, 1 and 3, second 2 lies halfway between keys 1 and 2 and
  // gives 1.5.
  const auto next = std::upper_bound(times.begin(), times.end(), seconds);
  if (next == times.begin()) return 0;
  const float passed = static_cast<float>(next - times.begin() - 1);
  return next == times.end() ? passed : passed + (seconds - next[-1]) / (next[0] - next[-1]);
}

void Track::ShowValues(float seconds, float length) const {
  const auto value = [&](const std::vector<float>& keys) {
    const float at = KeyAt(seconds, length, keys.size());
    const auto key = static_cast<std::size_t>(at);
    if (key + 1 >= keys.size()) return keys.back();
    return Lerp(keys[key], keys[key + 1], Eased(ease, at - std::floor(at)));
  };
  Node& target = *node;
  if (!x.empty()) target.position.x = restPosition_.x + value(x);
  if (!y.empty()) target.position.y = restPosition_.y + value(y);
  if (!rotation.empty()) target.rotation = restRotation_ + value(rotation);
  // The single axes come after `scale` and replace its result on their axis.
  if (!scale.empty()) target.scale = restScale_ * value(scale);
  if (!scaleX.empty()) target.scale.x = restScale_.x * value(scaleX);
  if (!scaleY.empty()) target.scale.y = restScale_.y * value(scaleY);
  if (alpha.empty()) return;
  if (auto* graphic = target.GetComponent<Graphic>(); graphic && !target.GetComponent<CanvasGroup>()) {
    graphic->color.a = value(alpha);
  } else {
    target.GetOrAddComponent<CanvasGroup>().alpha = value(alpha);
  }
}

void Track::ShowFrame(float seconds, float length) const {
  if (frames.empty()) return;
  const std::size_t count = frames.size();
  // The extra key gives the last frame a full share of the time: with 4 frames over 2 s, second
  // 0.6 gives 1.2, so frame 1. At the very end the index would be 4, which the next line cuts to
  // 3.
  const float at = KeyAt(seconds, length, times.size() == count ? count : count + 1);
  const SpritePtr& frame = frames[std::min(static_cast<std::size_t>(at), count - 1)];
  if (Image& image = node->GetOrAddComponent<Image>(); image.sprite != frame) image.ShowNative(frame);
}

}  // namespace engine
