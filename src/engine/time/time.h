#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

/// The clocks of the running application. Plain numbers are seconds.
namespace Time {

/// Game time since launch. It follows the time scale, so it stands still in a pause.
double Now();
float Delta();
float Scale();
void SetScale(float scale);

/// Time since launch and length of this frame, whatever the time scale. `RealNow` serves any thread.
double RealNow();
float RealDelta();

std::int64_t FrameCount();
/// The device's date and time; serves any thread.
std::chrono::system_clock::time_point WallClock();

inline constexpr float kFixedStep = 0.02f;
/// Moments this close count as the same, so that sixty frames of 1/60 s make one second.
inline constexpr double kTolerance = 1e-4;

/// The frame loop's call at the start of a frame.
void BeginFrame(float realDelta);

}  // namespace Time
}  // namespace engine
