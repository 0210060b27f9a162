#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "damage.h"
#include "engine/json/json.h"
#include "engine/storage/files.h"
#include "support/dev_server.h"
#include "support/process.h"
#include "support/shell.h"
#include "support/window_test.h"

namespace {

using namespace testing;
using namespace std::chrono;
namespace fs = std::filesystem;

/// A debug build, whose developer panel has the buttons of both restores. The taps are at its buttons on a
/// screen of 720 by 1280: the page "Services", then one of its buttons.
constexpr const char* kDebugBuild = R"({"BuildSet": {"db": 500}})";
constexpr const char* kServicesPage = "key f1\nwait 0.1\ntap 112 342\nwait 0.1\n";
constexpr const char* kMakeBackup =
    "tap 112 477\nexpect shown Pop_ArchivName\ntap EnterName\ntype {}\ntap Panel/Save\n";
constexpr const char* kRestoreBackup = "tap 112 545\nwait 0.1\ntap Restore\n";
constexpr const char* kUploadSave = "tap 112 1085\n";
constexpr const char* kDownloadSave = "tap 348 140\n";
/// Longer, in game time, than any run: the test ends it when the work of the real threads is done.
constexpr const char* kGoOn = "wait 100000\n";

/// The real program restores a save again and again, and is killed at random moments of it.
class InterruptedRestores : public testing::Test {
 protected:
  using Save = std::map<std::string, std::string>;

  /// Many files of the key-value store in the service folder, one more in that folder, and one in the data
  /// folder. The two versions share some files and not others.
  static Save Version(char zelvik, char loose) {
    const int first = zelvik == 'A' ? 0 : 100;
    Save save{{"zelvik/mark", {zelvik}}, {"Mark", {loose}}};
    for (int n = first; n < first + 400; ++n)
      save[fmt::format("zelvik/data/marks/{}", n)] = fmt::format("{}{}", zelvik, n);
    return save;
  }
  void Write(const Save& save) {
    fs::remove_all(data / "zelvik/data/marks");
    for (const auto& [name, bytes] : save) engine::WriteFileAtomically(data / name, bytes);
  }
  Save Read() const {
    Save save;
    for (const char* name : {"zelvik/mark", "Mark"}) {
      if (exists(data / name)) save[name] = engine::ReadWholeFile(data / name);
    }
    for (const auto& entry : fs::recursive_directory_iterator(data / "zelvik/data/marks"))
      save[entry.path().lexically_relative(data)] = engine::ReadWholeFile(entry);
    return save;
  }
  /// What a restore or an unpacking left, anywhere in the data folder.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const std::string name = entry.path().lexically_relative(data);
      if (entry.path().filename().string().starts_with('.') || name == "zip/restoring" ||
          name == "cos_temp/get/temp")
        found.push_back(name);
    }
    return found;
  }

  std::unique_ptr<Process> Start(const std::string& lines) {
    const fs::path script = temp / fmt::format("script{}.play", ++scripts_);
    engine::WriteFileAtomically(script, lines);
    return std::make_unique<Process>(
        std::vector<std::string>{BuiltProgram("playtest"), "-v", "--data", data.string(), script.string()});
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

  /// The runner plays each script in a process of its own, which is the one that restores.
  static std::optional<pid_t> GameOf(Process& runner) {
    if (!runner.IsRunning()) return std::nullopt;
    const std::string children =
        engine::ReadWholeFile(fmt::format("/proc/{0}/task/{0}/children", runner.id()));
    if (children.empty()) return std::nullopt;
    return std::stoi(children);
  }

  /// Waits for a place to be there, or to be gone, looking more often than `Eventually`.
  static bool Await(const fs::path& place, bool there, Process& program) {
    for (const auto deadline = steady_clock::now() + 60s; exists(place) != there;
         std::this_thread::sleep_for(100us)) {
      if (steady_clock::now() > deadline || !program.IsRunning()) return false;
    }
    return true;
  }

  struct Tally {
    int kills = 0, old = 0, restored = 0, undone = 0, finished = 0;
  };

  /// Restores `restored` over `old` once whole, to learn how long it takes, and then as often as asked with
  /// a kill at a random moment of it, each followed by a start. A kill comes in turn anywhere in the restore,
  /// while the new files are staged, while files are moved, and at once when all are moved, while the old
  /// ones are dropped: the shortest parts.
  Tally KillRestores(const std::string& restore, const fs::path& unpacked, const Save& old,
                     const Save& restored) {
    const fs::path work = data / ".replacement", journal = work / "journal";
    Write(old);
    auto program = Start(restore + kGoOn);
    EXPECT_TRUE(Await(unpacked, true, *program)) << "the restore does not start\n" << program->Output();
    // When the unpacking begins, the staging, the moves, when all are moved, and when all ends.
    const fs::path signs[] = {unpacked, work, journal, work / "done"};
    std::vector<steady_clock::time_point> times{steady_clock::now()};
    for (; exists(unpacked) && program->IsRunning(); std::this_thread::sleep_for(50us)) {
      if (times.size() < std::size(signs) && exists(signs[times.size()]))
        times.push_back(steady_clock::now());
    }
    EXPECT_EQ(times.size(), std::size(signs)) << "not every step was seen";
    times.resize(std::size(signs), times.back());
    times.push_back(steady_clock::now());
    Stop(*program);
    EXPECT_EQ(Read(), restored) << "a restore that nobody stops\n" << program->Output();
    // Where each kind of kill begins, and for how long it may wait: anywhere in the whole, or else within one
    // step. Once all files are moved, the old ones are dropped at once.
    const std::pair<fs::path, microseconds> parts[] = {
        {unpacked, duration_cast<microseconds>(times[4] - times[0]) * 5 / 4},
        {work, duration_cast<microseconds>(times[2] - times[1])},
        {journal, duration_cast<microseconds>(times[3] - times[2])},
        {work / "done", 0us},
    };

    Tally tally;
    for (int round = 0; round < Rounds(8); ++round) {
      Write(old);
      program = Start(restore + kGoOn);
      const auto& [sign, span] = parts[round % std::size(parts)];
      EXPECT_TRUE(Await(sign, true, *program)) << "round " << round;
      std::this_thread::sleep_for(microseconds(vandal.Roll(span.count() + 1)));
      Stop(*program);
      ++tally.kills;

      // What the start finds: a journal, and the mark that all files were moved.
      const bool journaled = exists(journal), done = exists(work / "done");
      tally.undone += journaled && !done;
      tally.finished += journaled && done;
      Play("wait 0.1\n");
      const Save found = Read();
      EXPECT_THAT(found, AnyOf(old, restored)) << "round " << round;
      tally.old += found == old;
      tally.restored += found == restored;
      EXPECT_THAT(Leftovers(), IsEmpty()) << "round " << round;
    }
    std::cout << fmt::format(
        "{} kills (the restore takes {} µs, its staging {} µs, its moves {} µs): "
        "{} found the old save, {} the restored one; the start undid {} and finished {}\n",
        tally.kills, duration_cast<microseconds>(times[4] - times[0]).count(), parts[1].second.count(),
        parts[2].second.count(), tally.old, tally.restored, tally.undone, tally.finished);
    return tally;
  }

  TempFolder temp;
  const fs::path data = temp / "data";
  Vandal vandal;

 private:
  int scripts_ = 0;
};

TEST_F(InterruptedRestores, AfterAKillAndAStartTheSaveIsWhollyOldOrWhollyRestored) {
  const DevServer server({"cloud"});
  const std::string services =
      "config " + engine::Json::parse(server.Settings(kDebugBuild)).dump() + "\n" + kServicesPage;

  SCOPED_TRACE("a local backup");
  Write(Version('A', 'A'));
  PlayUntil(services + fmt::format(kMakeBackup, "early"), [&] { return exists(data / "backups/early.zip"); });
  const Tally backups =
      KillRestores(services + kRestoreBackup, data / "zip/restoring", Version('B', 'B'), Version('A', 'A'));

  SCOPED_TRACE("a cloud save, which holds the service folder");
  Write(Version('A', 'A'));
  PlayUntil(services + kUploadSave, [&] {
    const std::vector<engine::Json> requests = server.Requests("/other/data/");
    return !requests.empty() && requests.back().at("method") == "PUT";
  });
  const Tally cloud = KillRestores(services + kDownloadSave, data / "cos_temp/get/temp", Version('B', 'B'),
                                   Version('A', 'B'));

  // Kills while files are moved leave a journal, with the mark or without.
  EXPECT_GT(backups.undone + cloud.undone, 0);
  EXPECT_GT(backups.finished + cloud.finished, 0);

  PlayUntil(services + fmt::format(kMakeBackup, "later"), [&] { return exists(data / "backups/later.zip"); });
  EXPECT_THAT(Shell("unzip -Z1 " + (data / "backups/later.zip").string()),
              AllOf(HasSubstr("zelvik/data/marks/"), Not(HasSubstr("/.")), Not(StartsWith(".")),
                    Not(HasSubstr("restoring"))));
}

}  // namespace
