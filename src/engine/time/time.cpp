/*
 * Holds the game clock, which moves only in `BeginFrame` and so gives one value throughout a
 * frame. Real time and the wall clock are asked of the application on each call instead.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/base/run_local.h"

namespace engine::Time {
namespace {

/// After a stall the game goes on where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.25f;

struct Clock {
  double now = 0;
  float delta = 0, realDelta = 0, scale = 1;
  std::int64_t frame = 0;
};

}  // namespace

double Now() { return RunLocal<Clock>().now; }
float Delta() { return RunLocal<Clock>().delta; }
float Scale() { return RunLocal<Clock>().scale; }
// A negative scale becomes 0, so game time never runs backwards through it.
void SetScale(float scale) { RunLocal<Clock>().scale = std::max(scale, 0.0f); }

double RealNow() { return App::Current().SecondsRunning(); }
float RealDelta() { return RunLocal<Clock>().realDelta; }

std::int64_t FrameCount() { return RunLocal<Clock>().frame; }
std::chrono::system_clock::time_point WallClock() { return App::Current().host().WallClock(); }

void BeginFrame(float realDelta) {
  Clock& clock = RunLocal<Clock>();
  ++clock.frame;
  clock.realDelta = realDelta;
  // The cap comes before the scale: a frame of 2 s at scale 2 moves game time by 0.5 s, while
  // `realDelta` still says 2.
  clock.delta = std::min(realDelta, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
}

}  // namespace engine::Time
