#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/action.h"
#include "engine/base/log.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace playtest {

/// Plays scripts (docs/playtest.md) on the application that runs on a headless host.
class Runner {
 public:
  struct Options {
    /// Quits the application and makes a new one on the same data folder, with these settings if any.
    std::function<void(const std::optional<std::string>& settings)> relaunch;
    std::filesystem::path shots;  ///< empty: `shot` does nothing
    std::ostream* out = &std::cout;
    /// Told "FILE:LINE" and the command before it is played.
    std::function<void(const std::string& place, const std::string& command)> trace;
  };

  Runner(host::HeadlessHost& host, Options options);

  // These throw a `std::exception` whose text is the reason; `place` then tells where.
  /// Starts the game in an application that is new, and waits for the title window.
  void Boot();
  /// `include` looks beside `origin`.
  void Play(const std::string& script, const std::filesystem::path& origin);
  /// Fails for the first error line of the log that no `expect error` has accepted.
  void CheckLog();

  /// "FILE:LINE"
  std::string place() const;
  void SetPlace(std::string place);
  /// Empty when `expect error` has accepted all.
  std::string FirstUnexpectedError() const;
  bool WasExpected(const std::string& error) const;

 private:
  struct LoggedError {
    std::string place, text;
  };
  /// What is still wrong; empty once all is as expected.
  using Complaint = std::function<std::string()>;

  void Execute(Line line);
  void Relaunch(const std::optional<std::string>& settings);
  /// `asReplay`: without the lines that start the mission and those that count on a first try.
  void Include(const std::filesystem::path& file, bool asReplay);
  /// `scene`: as it would be without the result window, that is the last frame of play once a mission has
  /// ended.
  void Shot(const std::string& name, bool scene);
  /// Null when the line does not go on with the words of such a command.
  engine::Action ParseInput(Line& line);
  engine::Action ParseGameCommand(Line& line);
  engine::Action ParseRunCommand(Line& line);
  engine::Action ParseExpectation(Line& line);
  Complaint ParseAwaited(Line& line);
  bool AcceptErrors(const std::string& text);
  /// The effect was played since it was last taken, or the tune is heard.
  bool TakeSound(const std::string& name);

  host::HeadlessHost& host_;
  Options options_;
  Player player_;
  std::mt19937_64 chance_;
  std::vector<std::filesystem::path> files_;  ///< being played, outermost first
  std::map<std::string, long> soundsTaken_;

  mutable std::mutex mutex_;  ///< the log is written from any thread
  std::string place_;
  std::vector<LoggedError> errors_;
  engine::LogListener listener_;
};

}  // namespace playtest
