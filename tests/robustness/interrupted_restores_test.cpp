#include <iostream>
#include <map>

#include "engine/json/json.h"
#include "killed_game.h"
#include "support/dev_server.h"

namespace {

using namespace testing;
using namespace std::chrono;
namespace fs = std::filesystem;

/// The real program restores a save again and again, and is killed at random moments of it.
class InterruptedRestores : public KilledGame {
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
