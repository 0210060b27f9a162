#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "host/headless/headless_host.h"
#include "support/temp_folder.h"

/// A running application on the headless host, with an empty scene and an empty data folder.
/// An error line in the log fails the test, unless the test takes it with `TakeErrors`.
class AppTest : public testing::Test {
 protected:
  /// `shipped`: the folder of bundles, for tests that need the packaged content.
  explicit AppTest(std::filesystem::path shipped = {});
  ~AppTest() override;

  /// Quits and starts again on the same data folder.
  void Restart();
  /// Restarts with this JSON as the settings file.
  void RestartWithSettings(const std::string& json);

  void Frames(int count = 1);
  void Wait(engine::Seconds duration);
  /// Steps until `done` holds, giving real threads and sockets time; false after 20 s of real time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done);

  // Real pointer events, in screen pixels from the lower left.
  void Tap(engine::Vec2 point);
  void Tap(engine::AnyNode node) { Tap(node->WorldBounds().Center()); }
  void Drag(engine::Vec2 from, engine::Vec2 to);

  std::vector<std::string> TakeErrors();
  /// Every line so far, of all levels.
  std::vector<std::string> LogLines();

  TempFolder temp;
  const std::filesystem::path dataFolder = temp / "data";
  host::HeadlessHost host;

 private:
  std::mutex logMutex_;
  std::vector<std::string> lines_, errors_;
  engine::LogListener listener_;
  engine::AppFolders folders_;

 protected:
  std::optional<engine::App> app;
};

/// The folder of bundles that the build made.
std::filesystem::path ShippedFolder();
