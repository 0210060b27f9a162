/*
 * Time here is a count of frames, and the wall clock is that count added to a launch moment that
 * can be moved.
 */
#include "host/headless/headless_host.h"

namespace host {

using std::chrono::system_clock;

float HeadlessHost::NextFrame(std::vector<engine::InputEvent>& events) {
  ++frames_;
  events.insert(events.end(), pending_.begin(), pending_.end());
  pending_.clear();
  return 1.0f / kFrameRate;
}

system_clock::duration HeadlessHost::SinceLaunch() const {
  return std::chrono::round<system_clock::duration>(std::chrono::duration<double>(SecondsSinceLaunch()));
}

// Stores the launch, not `now`: set at frame 120, the launch lies two seconds before it.
void HeadlessHost::SetWallClock(system_clock::time_point now) { launchedAt_ = now - SinceLaunch(); }

system_clock::time_point HeadlessHost::WallClock() const { return launchedAt_.load() + SinceLaunch(); }

}  // namespace host
