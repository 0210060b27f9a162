/*
 * Plays random moves through Player, drawing every choice from the generator it was given. Each
 * round may wait for input, then makes a move, pauses, perhaps interrupts the game, and finally
 * recovers from what that caused. The mission noted at construction decides whether recovery also
 * restarts a mission. WaitForInput is where a game that is stuck for good gets noticed.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "playtest/game.h"
#include "playtest/script.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr Seconds kPatience = 60s;
constexpr float kLongestDrag = 300;  // pixels

// How often it does each thing.
constexpr float kWaitsForInput = 0.7f;
constexpr float kAims = 0.85f;
constexpr float kDragsAtRandom = 0.05f;
constexpr float kHurries = 0.4f;
constexpr float kDawdles = 0.1f;
constexpr float kLooks = 0.1f;
constexpr float kLeaves = 0.01f;
constexpr float kPressesEscape = 0.01f;
constexpr float kTurnsTheWheel = 0.01f;
constexpr float kRelaunches = 0.001f;

}  // namespace

// Keeps references to the player and the generator, which must outlive it. No mission at this
// moment means that it roams.
Monkey::Monkey(Player& player, std::mt19937_64& chance, Action relaunch)
    : player_(player), chance_(chance), relaunch_(std::move(relaunch)), mission_(game::CurrentMission()) {}

void Monkey::Play(int moves) {
  for (int move = 0; move < moves; ++move) {
    if (Roll() < kWaitsForInput) WaitForInput();
    Move();
    const float mood = Roll();
    // A mood below 0.4 pauses for up to 0.1 s, one below 0.9 for up to 0.8 s, and the rest for up
    // to 4 s.
    player_.Wait(Seconds(Roll(mood < kHurries ? 0.1f : mood < 1 - kDawdles ? 0.8f : 4)));
    Interrupt();
    Recover();
  }
  // The last move has to leave a game that takes input again, too.
  WaitForInput();
}

void Monkey::Move() {
  const auto [gesture, point] = Aim();
  if (gesture == Gesture::Tap && Roll() >= kDragsAtRandom) return player_.Tap(point);
  // Each axis gets its own share from -1 to 1: rolls of 0.5 and 1.5 move the finger by -150 and
  // 150 pixels.
  const Vec2 by = Vec2{Roll(2) - 1, Roll(2) - 1} * kLongestDrag;
  player_.Drag(point, point + by, Roll() < kHurries);
}

void Monkey::Interrupt() {
  if (Roll() < kLooks) App::Current().Paint();  // the headless host asks for no frames
  if (Roll() < kPressesEscape) player_.Send({.kind = Kind::KeyDown, .key = Key::Escape});
  if (Roll() < kTurnsTheWheel) player_.Send({Kind::Wheel, Aim().point, {0, Roll(10) - 5}});
  if (Roll() < kLeaves) VisitBackground();
  // Comes last because Recover, which relaunches, follows directly; an event sent in between would
  // meet a quitting application.
  if (Roll() < kRelaunches) App::Current().Quit();
}

void Monkey::VisitBackground() {
  const bool holds = Roll() < 0.5f;
  const Vec2 point = Aim().point;
  if (holds) player_.Send({Kind::PointerDown, point});
  player_.Send({Kind::Background});
  player_.Wait(Seconds(Roll(2)));
  player_.Send({Kind::Foreground});
  if (holds) player_.Send({Kind::PointerUp, point});
}

void Monkey::Recover() {
  // First of all, since the questions below need a running game.
  if (App::Current().IsQuitting()) relaunch_();
  if (!mission_) return;
  // Half of the time the result window stays for another move, so that its buttons are tried too.
  const bool ended = game::Outcome() != "playing" && Roll() < 0.5f;
  // `ended` is also false when the result window was left open on purpose. A mission that was left
  // or exchanged is restarted in any case.
  if (!ended && game::CurrentMission() == mission_) return;
  WaitForInput();
  game::StartMission(*mission_);
  player_.Step();
}

void Monkey::WaitForInput() {
  // The result window and the windows that stop the clock lie over the input blocker.
  const auto blocked = [] {
    return game::IsInputBlocked() && game::Outcome() == "playing" && Time::Scale() > 0;
  };
  // AnyHandle shuffles with the shared generator, so the number of frames waited here affects the
  // later rolls.
  if (player_.WaitUntil([&] { return !blocked() && !game::IsFrozen() && AnyHandle(); }, kPatience)) return;
  if (game::IsFrozen()) Fail("the monkey is stuck: the clock stands still, and no window explains it");
  Fail("the monkey is stuck: {}", blocked() ? "input stays blocked" : "nothing can be tapped");
}

Monkey::Handle Monkey::Aim() {
  const std::optional<Handle> handle = Roll() < kAims ? AnyHandle() : std::nullopt;
  // The argument of value_or is evaluated even when there is a handle, so these two rolls are made
  // each time.
  return handle.value_or(Handle{Gesture::Tap, ScreenSize() * Vec2{Roll(), Roll()}});
}

// After the shuffle, the first node with a reachable spot is a random choice among them. A node
// that takes both gestures is dragged half of the time.
std::optional<Monkey::Handle> Monkey::AnyHandle() {
  Nodes nodes = FindNodes([](const Node& node) { return TakesTaps(node) || TakesDrags(node); });
  std::ranges::shuffle(nodes, chance_);
  for (Node* node : nodes) {
    const Gesture gesture =
        TakesDrags(*node) && (!TakesTaps(*node) || Roll() < 0.5f) ? Gesture::Drag : Gesture::Tap;
    if (const std::optional<Vec2> point = FindSpot(*node, gesture, true)) return Handle{gesture, *point};
  }
  return std::nullopt;
}

float Monkey::Roll(float limit) { return std::uniform_real_distribution<float>(0, limit)(chance_); }

}  // namespace playtest
