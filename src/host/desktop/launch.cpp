#include "host/desktop/launch.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/environment.h"

namespace host {
namespace {

void PrintProblem(engine::LogLevel level, std::string_view line) {
  if (level == engine::LogLevel::Info) return;
  std::cerr << (level == engine::LogLevel::Error ? "error: " : "warning: ") << line << '\n';
}

/// A broken installation is better told before the window opens than in the middle of loading.
void CheckBundles(const std::filesystem::path& shipped) {
  for (const char* name : {"gamedatas", "textures", "prefabs", "sounds"}) {
    engine::Bundle::Open(shipped / "Android" / name);
  }
}

/// True when the application asked to be started again.
bool RunOnce(const engine::AppFolders& folders, std::optional<engine::Vec2> windowSize,
             const engine::StartUp& startUp) {
  DesktopHost host;
  engine::App app(host, folders);
  CheckBundles(folders.shipped);
  host.OpenWindow(windowSize);
  app.Start(startUp);
  while (!app.IsQuitting()) app.Step();
  if (!app.failure().empty()) throw std::runtime_error(app.failure());
  return host.WantsRelaunch();
}

}  // namespace

int Launch(const LaunchOptions& options, const engine::StartUp& startUp) {
  std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is a failed request, not the end of the game
  const engine::LogListener listener(PrintProblem);
  try {
    const engine::AppFolders folders{
        .data = options.data.empty() ? DefaultDataFolder() : std::filesystem::absolute(options.data),
        .shipped = FindShippedFolder(),
        .settings = options.settings,
    };
    // Before anything reads or mends a save, and over every restart, which a restore asks for.
    const engine::DataFolderLock hold(folders.data);
    while (RunOnce(folders, options.windowSize, startUp)) {
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "doorstep: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace host
