#include "still_screen.h"

#include <cstdlib>
#include <iostream>

#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/environment.h"
#include "host/start_up.h"
#include "playtest/game.h"
#include "support/app_test.h"

namespace bench {

int PlayStillScreen() {
  constexpr int kMission = 2;  // the first one is the tutorial, whose guide moves
  constexpr int kFrames = 60;
  try {
    host::DesktopHost host;
    engine::App app(host, {host::DefaultDataFolder(), ShippedFolder()});
    host.OpenWindow(engine::Vec2{540, 960});
    app.Start(host::GameStartUp());
    while (!app.IsQuitting() && !playtest::game::IsAtTitle()) app.Step();
    playtest::game::StartMission(kMission);
    for (int frame = 0; frame < kFrames; ++frame) app.Step();
    // A trip away and back, as minimising the window makes one.
    engine::Scene::Current().BroadcastPause(true);
    app.Step();
    engine::Scene::Current().BroadcastPause(false);
    for (int frame = 0; frame < kFrames; ++frame) app.Step();
    engine::Time::SetScale(0);  // the pause window holds the game
    while (!app.IsQuitting()) app.Step();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "benchmark: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace bench
