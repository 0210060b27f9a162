#pragma once

#include <optional>
#include <source_location>
#include <string>

#include "playtest/runner.h"
#include "support/app_test.h"

/// The real game with its real bundles, at the title window.
class GameTest : public AppTest {
 protected:
  /// `settings`: JSON that overlays the packaged records.
  explicit GameTest(const std::optional<std::string>& settings = {});
  ~GameTest() override;

  /// Plays script lines (docs/playtest.md). A line that fails ends the test.
  /// `Play("restart")` and `Play("config {...}")` start the game again.
  void Play(const std::string& script, std::source_location caller = std::source_location::current());

 private:
  void Relaunch(const std::optional<std::string>& settings);

  playtest::Runner runner_;
};
