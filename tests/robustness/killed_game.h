#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "damage.h"
#include "engine/storage/files.h"
#include "support/process.h"
#include "support/shell.h"
#include "support/window_test.h"
#include "support/x_server.h"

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

/// Every entry below `folder`, but not below `except`: its kind, with a file's bytes or where a link points.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder,
                                                   const std::filesystem::path& except = {}) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> found;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
       ++entry) {
    std::string& what = found[entry->path().lexically_relative(folder)];
    const fs::file_status status = entry->symlink_status();
    if (entry->path() == except) {
      entry.disable_recursion_pending();
    } else if (is_symlink(status)) {
      what = "link to " + read_symlink(*entry).string();
    } else if (is_regular_file(status)) {
      what = "file " + engine::ReadWholeFile(*entry);
    } else {
      what = is_directory(status) ? "folder" : "other";
    }
  }
  return found;
}

/// Plays the real program on a data folder of its own, and kills it at moments of the test's choosing.
class KilledGame : public testing::Test {
 protected:
  std::unique_ptr<Process> Start(const std::string& lines) { return Start(lines, data); }
  /// On another data folder; `through` is a command that runs it.
  std::unique_ptr<Process> Start(const std::string& lines, const std::filesystem::path& folder,
                                 std::vector<std::string> through = {}) {
    const std::filesystem::path script = temp / fmt::format("script{}.play", ++scripts_);
    engine::WriteFileAtomically(script, lines);
    through.insert(through.end(),
                   {BuiltProgram("playtest"), "-v", "--data", folder.string(), script.string()});
    return std::make_unique<Process>(through);
  }
  /// The window, as a player starts it, on an X server of this test's.
  std::unique_ptr<Process> StartWindow(const std::filesystem::path& folder) {
    if (!display_) display_.emplace();
    return std::make_unique<Process>(
        std::vector<std::string>{BuiltProgram("doorstep"), "--data", folder.string()},
        std::vector<std::string>{"DISPLAY=" + display_->display(), "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                 "LANGUAGE=en", "LC_ALL=C.UTF-8"});
  }
  /// Starts the runner and then the window on `folder`, which a running game uses and nothing else changes
  /// meanwhile: each must say so and end with 1, and leave every byte as it was.
  void ExpectSecondGamesRefused(const std::filesystem::path& folder) {
    const auto before = Snapshot(folder);
    ExpectRefused(*Start(engine::ReadWholeFile(SOURCE_FOLDER "/tests/walkthroughs/01-success.play"), folder),
                  folder);
    ExpectRefused(*StartWindow(folder), folder);
    const auto after = Snapshot(folder);
    std::vector<std::string> changed;
    for (const auto& [name, what] : before)
      if (!after.contains(name) || after.at(name) != what) changed.push_back(name);
    for (const auto& [name, what] : after)
      if (!before.contains(name)) changed.push_back(name);
    EXPECT_THAT(changed, testing::IsEmpty()) << "a second game changed the folder";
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

  static void ExpectRefused(Process& second, const std::filesystem::path& folder) {
    if (!Eventually([&] { return !second.IsRunning(); })) {
      ADD_FAILURE() << "the second game plays on";
      second.Signal(SIGKILL);
    }
    EXPECT_EQ(second.Wait(), 1) << second.Output() << second.Errors();
    EXPECT_THAT(second.Errors(),
                testing::HasSubstr("A running game uses the data folder " + folder.string()));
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
  std::optional<XServer> display_;
};
