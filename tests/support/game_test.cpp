/*
 * Joins the playtest runner to the application fixture, so that tests drive the game with script
 * lines. The runner restarts the game through the same `Relaunch` that applies the initial
 * settings.
 */
#include "support/game_test.h"

GameTest::GameTest(const std::optional<std::string>& settings)
    : AppTest(ShippedFolder()),
      runner_(host, {[this](const auto& next) { Relaunch(next); }, temp / "shots"}) {
  if (settings) Relaunch(settings);
  runner_.Boot();
}

GameTest::~GameTest() {
  // Takes the errors before the base destructor runs, which would fail the test for expected ones
  // too.
  for (const std::string& error : TakeErrors()) {
    EXPECT_TRUE(runner_.WasExpected(error)) << "unexpected error line: " << error;
  }
}

void GameTest::Play(const std::string& script, std::source_location caller) {
  try {
    runner_.Play(script, "script");
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("{}:{}: {}: {}", caller.file_name(), caller.line(), runner_.place(), failure.what()));
  }
}

void GameTest::Relaunch(const std::optional<std::string>& settings) {
  settings ? RestartWithSettings(*settings) : Restart();
}
