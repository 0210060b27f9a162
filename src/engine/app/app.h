#pragma once

#include <filesystem>
#include <vector>

#include "engine/app/host.h"
#include "engine/base/action.h"

namespace engine {

struct AppFolders {
  std::filesystem::path data;      ///< all saved state; made if missing
  std::filesystem::path shipped;   ///< "resources" and the platform folder of bundles; empty for none
  std::filesystem::path settings;  ///< a JSON file that overlays the packaged records; empty for none
};

/// What an application is made of: hooks in their order, around its first scene.
struct StartUp {
  std::vector<Action> beforeFirstScene;
  std::string firstScene;
  std::vector<Action> afterFirstScene;
};

/// One run of the application. There is at most one at a time; all run-local state goes with it.
class App {
 public:
  /// Throws a `std::runtime_error` with one line for the player when a folder or file cannot be used.
  App(Host& host, AppFolders folders);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  static App& Current();
  static bool IsRunning();

  Host& host() const { return host_; }
  const AppFolders& folders() const { return folders_; }
  double SecondsRunning() const { return host_.SecondsSinceLaunch() - startedAt_; }

  void Start(const StartUp& startUp);
  /// One frame: input, messages, fixed steps, updates, tweens, routines, late updates, destruction, drawing.
  void Step();
  /// What the screen shows now.
  const DrawList& Paint();

  /// Asks the loop to end after this frame.
  void Quit() { quitting_ = true; }
  /// Quits because the game cannot go on; `reason` is one line for the player.
  void Abort(std::string reason);
  bool IsQuitting() const { return quitting_; }
  /// Empty unless it was aborted.
  const std::string& failure() const { return failure_; }

 private:
  void HandleLifecycle();
  void RunFixedSteps();
  /// True when the frame differed from the one shown, and so was shown.
  bool Present();

  Host& host_;
  AppFolders folders_;
  const double startedAt_;
  std::vector<InputEvent> events_;
  DrawList frame_, shown_;
  double fixedTime_ = 0;
  Pacer pacer_;
  bool inBackground_ = false;
  bool quitting_ = false;
  std::string failure_;
};

}  // namespace engine
