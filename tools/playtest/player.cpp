/*
 * Drives the application frame by frame and feeds it pointer and other events. Everything that
 * lets time pass goes through Step, so a game that has aborted is noticed after the very frame in
 * which it did. WaitUntil measures its limit in frames, not by the wall clock, and Wait and Reach
 * are built on it.
 */
#include "playtest/player.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "playtest/script.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr Seconds kReachLimit = 15s;
constexpr int kFramesPerThoroughSearch = 10;
constexpr int kDragSteps = 12;
constexpr Seconds kDragRest = 0.3s;

}  // namespace

void Player::Step() {
  App& app = App::Current();
  app.Step();
  if (!app.failure().empty()) Fail("the game stopped: {}", app.failure());
}

void Player::Wait(Seconds duration) {
  std::ignore = WaitUntil([] { return false; }, duration);
}

// A limit of two frames gives three tests with a step between them; a limit of zero gives one test
// and no step.
bool Player::WaitUntil(const std::function<bool()>& done, Seconds limit) {
  for (long frames = std::lround(limit.count() * host::HeadlessHost::kFrameRate); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Player::Spot Player::Reach(const Target& target, Gesture gesture) {
  Spot spot{};
  int frame = 0;
  const auto found = [&] {
    // Frames 0, 10, 20 and so on search thoroughly, the nine between them quickly.
    const bool quick = frame++ % kFramesPerThoroughSearch != 0;
    return std::ranges::any_of(target.find(), [&](Node* node) {
      const std::optional<Vec2> point = FindSpot(*node, gesture, quick);
      if (point) spot = {node, *point};
      return point.has_value();
    });
  };
  if (WaitUntil(found, kReachLimit)) return spot;

  const Nodes nodes = target.find();
  if (nodes.empty()) Fail("there is no {}", target.description);
  // False sorts before true, so this picks the first active node, or simply the first if none is
  // active.
  Node& likeliest = **std::ranges::max_element(nodes, {}, &Node::IsActiveInHierarchy);
  Fail("cannot reach {}: {}", likeliest.Path(), Obstacle(likeliest));
}

void Player::Tap(Vec2 point) {
  // Within one frame, so that both meet the scene in which the point was chosen.
  host_.Post({Kind::PointerDown, point});
  Send({Kind::PointerUp, point});
}

void Player::Drag(Vec2 from, Vec2 to, bool fling) {
  Send({Kind::PointerDown, from});
  for (int step = 1; step <= kDragSteps; ++step) {
    // One move per frame; the twelfth has the share 12/12 and so lands on `to`.
    Send({Kind::PointerMove, Lerp(from, to, static_cast<float>(step) / kDragSteps)});
  }
  if (!fling) Wait(kDragRest);
  Send({Kind::PointerUp, to});
}

void Player::Send(InputEvent event) {
  host_.Post(std::move(event));
  Step();
}

}  // namespace playtest
