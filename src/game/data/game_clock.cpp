#include "game/data/game_clock.h"

#include <set>

#include "engine/base/run_local.h"
#include "engine/time/time.h"

namespace Brisel1::GameClock {
namespace {

struct Stops {
  std::set<Stop> held;
  /// The time scale while the game runs (the developer panel can change it).
  float rate = 1;
};

Stops& Current() { return RunLocal<Stops>(); }

void Apply(Stops& stops) { Time::SetScale(stops.held.empty() ? stops.rate : 0); }

}  // namespace

void Hold(Stop stop) {
  Stops& stops = Current();
  if (stops.held.empty() && Time::Scale() > 0) stops.rate = Time::Scale();
  stops.held.insert(stop);
  Apply(stops);
}

void Release(Stop stop) {
  Stops& stops = Current();
  stops.held.erase(stop);
  Apply(stops);
}

bool IsHeld(Stop stop) { return Current().held.contains(stop); }

void ReleaseAll() {
  Stops& stops = Current();
  stops.held.clear();
  Apply(stops);
}

}  // namespace Brisel1::GameClock
