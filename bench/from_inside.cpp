/*
 * Runs the game in the benchmark's own process and reads its memory, processor time, frame times
 * and growth. Each figure makes a fresh Game, which launches on a MeteredHost and boots, and then
 * drives it by a script or frame by frame. The figures for missions pass a measuring function to
 * WorstMission, which keeps the highest result.
 */
#include "from_inside.h"

#include <fmt/format.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/boot/game_manager.h"
#include "metered_host.h"
#include "meters.h"
#include "playtest/game.h"
#include "playtest/runner.h"
#include "support/app_test.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSecond = MeteredHost::kFrameRate;

/// A newly installed game, at its title.
class Game {
 public:
  enum class Drawn { No, InWindow };

  explicit Game(Drawn drawn) {
    // The application must run before the window opens, and the window is open before the boot
    // begins.
    Launch();
    if (drawn == Drawn::InWindow) host.OpenWindow();
    runner_.Boot();
  }

  void Play(const fs::path& script) {
    try {
      runner_.Play(engine::ReadWholeFile(script), script);
    } catch (const std::exception& failure) {
      // The runner's place goes in front, so the message tells where in the script the play
      // stopped.
      throw std::runtime_error(runner_.place() + ": " + failure.what());
    }
  }

  void Step(int frames) {
    while (frames-- > 0) app_->Step();
  }

  // Declared before the application and the runner, which refer to it, so that it is destroyed
  // after them.
  MeteredHost host;

 private:
  // A relaunch destroys the old application before it makes the new one, on the same host and data
  // folder, so saved files carry over.
  void Launch() { app_.emplace(host, engine::AppFolders{data_.path(), ShippedFolder()}); }

  TempFolder data_;
  std::optional<engine::App> app_;
  playtest::Runner runner_{host, {.relaunch = [this](const auto&) { Launch(); }}};
};

Worst WorstMission(const std::function<double(int mission)>& measure) {
  Worst worst;
  for (int mission = 1; mission <= playtest::game::kMissions; ++mission) {
    // On a tie the earlier mission stays.
    if (const double value = measure(mission); value > worst.value) worst = {value, mission};
  }
  return worst;
}

long CountNodes(const engine::Node& node) {
  long count = 1;
  for (const auto& child : node.children()) count += CountNodes(*child);
  return count;
}

}  // namespace

double PeakMegabytesPlaying(const fs::path& script) {
  Game game(Game::Drawn::InWindow);
  game.host.drawEvery = 10;  // often enough to meet every picture
  game.Play(script);
  return PeakMegabytes(getpid());
}

Worst SlowestOpening() {
  constexpr int kTries = 3;
  Game game(Game::Drawn::InWindow);
  return WorstMission([&](int mission) {
    std::vector<double> times;
    while (times.size() < kTries) {
      const double start = Milliseconds();
      playtest::game::StartMission(mission);
      game.Step(1);
      times.push_back(Milliseconds() - start);
      // The way back comes after the time is taken, so it does not count towards the opening.
      Brisel1::GameManager::Instance().BackToStart();
      game.Step(2);
    }
    // The median of three: 80, 95 and 300 ms give 95, so one disturbed try does not decide.
    return Percentile(times, 0.5);
  });
}

Worst CostliestScene() {
  constexpr int kSeconds = 2;
  Game game(Game::Drawn::InWindow);
  return WorstMission([&](int mission) {
    playtest::game::StartMission(mission);
    // Two seconds of game time pass unmeasured, so the cost of opening stays out.
    game.Step(kSeconds * kSecond);
    const double before = CpuMilliseconds(getpid());
    game.Step(kSeconds * kSecond);
    // Divided by game time, not real time, as frames run without waiting: 300 ms of processor time
    // for 2 s of play is 15 percent.
    return 100 * (CpuMilliseconds(getpid()) - before) / (1000 * kSeconds);
  });
}

Worst BusiestFrames(const fs::path& walkthroughs, double share) {
  return WorstMission([&](int mission) {
    std::vector<double> times;
    Game game(Game::Drawn::No);
    // Set after the boot, whose frames are therefore not sampled. The vector is declared before
    // the game and so outlives this pointer.
    game.host.frameTimes = &times;
    playtest::game::StartMission(mission);
    game.Step(10 * kSecond);
    game.Play(walkthroughs / fmt::format("{:02}-success.play", mission));
    return Percentile(times, share);
  });
}

Growth GrowthOverRestarts(int mission, int restarts) {
  constexpr int kUntilCachesAreFull = 20;
  Game game(Game::Drawn::InWindow);
  const auto restart = [&](int times) {
    while (times-- > 0) {
      playtest::game::StartMission(mission);
      game.Step(kSecond / 10);
    }
    return Growth{HeapKilobytes(), CountNodes(engine::Scene::Current().root())};
  };
  // The first declarator is finished before the second starts, so the 20 restarts that fill the
  // caches come before the counted ones.
  const Growth before = restart(kUntilCachesAreFull), after = restart(restarts);
  return {after.heapKilobytes - before.heapKilobytes, after.nodes - before.nodes};
}

}  // namespace bench
