#include "engine/app/pace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Half a second of frames, so that a pause between two steps of an animation does not count.
constexpr int kFramesBeforeRest = 30;
/// A pixel a frame at sixty frames a second. Slower motion looks as smooth at half the rate.
constexpr float kSlowPixelsPerSecond = 60;

constexpr float kFar = std::numeric_limits<float>::infinity();

bool OnlyMoved(const Quad& before, const Quad& after) {
  if (before.texture != after.texture || before.clip != after.clip) return false;
  return std::ranges::equal(before.corners, after.corners, [](const Vertex& a, const Vertex& b) {
    return a.uv == b.uv && a.rgba == b.rgba;
  });
}

}  // namespace

float Travel(const DrawList& before, const DrawList& after) {
  if (before.size() != after.size()) return kFar;
  float farthest = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (!OnlyMoved(before[i], after[i])) return kFar;
    for (std::size_t corner = 0; corner < after[i].corners.size(); ++corner) {
      const Vec2 step = after[i].corners[corner].position - before[i].corners[corner].position;
      farthest = std::max({farthest, std::abs(step.x), std::abs(step.y)});
    }
  }
  return farthest;
}

Pace Pacer::Next(bool input, float travel, float seconds, bool timeStopped) {
  const bool slow = !input && travel <= kSlowPixelsPerSecond * seconds;
  slowFrames_ = slow ? slowFrames_ + 1 : 0;
  stillFrames_ = slow && travel == 0 && timeStopped ? stillFrames_ + 1 : 0;
  if (stillFrames_ >= kFramesBeforeRest) return Pace::Still;
  return slowFrames_ >= kFramesBeforeRest ? Pace::Slow : Pace::Lively;
}

}  // namespace engine
