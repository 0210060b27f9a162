#pragma once

#include <functional>
#include <string>

#include "engine/time/time.h"
#include "host/headless/headless_host.h"
#include "playtest/sight.h"

namespace playtest {

/// The nodes that would do for a command, looked up afresh in every frame.
struct Target {
  std::string description;
  std::function<Nodes()> find;
};

/// The hands on the running application: all they do arrives as the host's input events.
/// Points are screen pixels from the lower left.
class Player {
 public:
  explicit Player(host::HeadlessHost& host) : host_(host) {}

  /// Fails the script when the game has aborted.
  void Step();
  void Wait(engine::Seconds duration);
  /// Tests at once and after every frame; false when the time is up.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, engine::Seconds limit);

  struct Spot {
    Node* node;
    Vec2 point;
  };
  /// Waits until the gesture would go to one of the target's nodes; otherwise fails, naming the obstacle.
  Spot Reach(const Target& target, Gesture gesture);

  void Tap(Vec2 point);
  void Tap(const Target& target) { Tap(Reach(target, Gesture::Tap).point); }
  /// Rests before it lets go, unless it is a `fling`.
  void Drag(Vec2 from, Vec2 to, bool fling = false);
  /// Reports the event and lets its frame pass.
  void Send(engine::InputEvent event);

 private:
  host::HeadlessHost& host_;
};

}  // namespace playtest
