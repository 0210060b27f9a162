#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "damage.h"
#include "engine/storage/files.h"
#include "support/process.h"
#include "support/shell.h"
#include "support/window_test.h"

/// A debug build, whose developer panel has the buttons of the backups and the cloud save. The taps are at
/// its buttons on a screen of 720 by 1280: the page "Services", then one of its buttons.
inline constexpr const char* kDebugBuild = R"({"BuildSet": {"db": 500}})";
inline constexpr const char* kServicesPage = "key f1\nwait 0.1\ntap 112 342\nwait 0.1\n";
inline constexpr const char* kMakeBackup =
    "tap 112 477\nexpect shown Pop_ArchivName\ntap EnterName\ntype {}\ntap Panel/Save\n";
inline constexpr const char* kRestoreBackup = "tap 112 545\nwait 0.1\ntap Restore\n";
inline constexpr const char* kUploadSave = "tap 112 1085\n";
inline constexpr const char* kDownloadSave = "tap 348 140\n";
/// Longer, in game time, than any run: the test ends it when the work of the real threads is done.
inline constexpr const char* kGoOn = "wait 100000\n";

/// Plays the real program on a data folder of its own, and kills it at moments of the test's choosing.
class KilledGame : public testing::Test {
 protected:
  std::unique_ptr<Process> Start(const std::string& lines) { return Start(lines, data); }
  /// On another data folder.
  std::unique_ptr<Process> Start(const std::string& lines, const std::filesystem::path& folder) {
    const std::filesystem::path script = temp / fmt::format("script{}.play", ++scripts_);
    engine::WriteFileAtomically(script, lines);
    return std::make_unique<Process>(
        std::vector<std::string>{BuiltProgram("playtest"), "-v", "--data", folder.string(), script.string()});
  }
  /// Plays to the end; gives the output, with the game's log.
  std::string Play(const std::string& lines) {
    const std::unique_ptr<Process> program = Start(lines);
    EXPECT_EQ(program->Wait(), 0) << program->Output() << program->Errors();
    return program->Output();
  }
  /// Plays until `done` holds, and then ends the game.
  void PlayUntil(const std::string& lines, const std::function<bool()>& done) {
    const std::unique_ptr<Process> program = Start(lines + kGoOn);
    EXPECT_TRUE(Eventually(done)) << program->Output() << program->Errors();
    Stop(*program);
  }
  /// Kills the game that the runner plays, which must still be playing.
  static void Stop(Process& runner) {
    const std::optional<pid_t> game = GameOf(runner);
    ASSERT_TRUE(game) << "the game ended by itself\n" << runner.Output();
    kill(*game, SIGKILL);
    EXPECT_NE(runner.Wait(), 0);
  }

  /// The runner plays each script in a process of its own, which is the one that does the work.
  static std::optional<pid_t> GameOf(Process& runner) {
    if (!runner.IsRunning()) return std::nullopt;
    const std::string children =
        engine::ReadWholeFile(fmt::format("/proc/{0}/task/{0}/children", runner.id()));
    if (children.empty()) return std::nullopt;
    return std::stoi(children);
  }

  /// Waits for `holds`, looking more often than `Eventually`.
  static bool Await(const std::function<bool()>& holds, Process& program) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 60s; !holds(); std::this_thread::sleep_for(100us)) {
      if (steady_clock::now() > deadline || !program.IsRunning()) return false;
    }
    return true;
  }
  /// Waits for a place to be there, or to be gone.
  static bool Await(const std::filesystem::path& place, bool there, Process& program) {
    return Await([&] { return exists(place) == there; }, program);
  }

  TempFolder temp;
  const std::filesystem::path data = temp / "data";
  Vandal vandal;

 private:
  int scripts_ = 0;
};
