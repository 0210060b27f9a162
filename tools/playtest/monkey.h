#pragma once

#include <optional>
#include <random>

#include "engine/base/action.h"
#include "playtest/player.h"

namespace playtest {

/// Plays at random, also while input is blocked. Begun in a mission, it starts that one again whenever it has
/// ended or was left; begun at the title, it roams. It fails when the game stops taking input for good.
class Monkey {
 public:
  /// `relaunch` brings the game back to the title after it has quit.
  Monkey(Player& player, std::mt19937_64& chance, engine::Action relaunch);

  void Play(int moves);

 private:
  struct Handle {
    Gesture gesture;
    Vec2 point;
  };

  void Move();
  /// Now and then, what else happens to a game: a key, the wheel, the background, the end of the application.
  void Interrupt();
  /// Half of the time with the finger still down.
  void VisitBackground();
  void Recover();
  void WaitForInput();
  /// Mostly a handle, else any point.
  Handle Aim();
  std::optional<Handle> AnyHandle();
  /// From 0 up to `limit`.
  float Roll(float limit = 1);

  Player& player_;
  std::mt19937_64& chance_;
  engine::Action relaunch_;
  std::optional<int> mission_;
};

}  // namespace playtest
