#include <unistd.h>

#include <iostream>
#include <map>
#include <set>

#include "core/crypto/digest.h"
#include "engine/json/json.h"
#include "killed_game.h"
#include "support/dev_server.h"

namespace {

using namespace testing;
using namespace std::chrono;
namespace fs = std::filesystem;

/// A journal of replaced files in the form of the release before (1) or of this one (2).
std::string Journal(int form, const std::vector<std::pair<std::string, std::string>>& records) {
  std::string journal = fmt::format("replacement {}\n", form);
  for (const auto& [kind, place] : records) journal.append(kind).append("\t").append(place).push_back('\0');
  journal.append(form == 1 ? std::string("end") : "end\t" + Zelvik::Sha256Hex(journal)).push_back('\0');
  return journal;
}

/// The real program restores a save again and again, and is killed at random moments of it.
class InterruptedRestores : public KilledGame {
 protected:
  using Save = std::map<std::string, std::string>;

  /// Many files of the key-value store in the service folder, one more in that folder, and one in the data
  /// folder. The two versions share some files and not others.
  static Save Version(char zelvik, char loose, int files = 400) {
    const int first = zelvik == 'A' ? 0 : 100;
    Save save{{"zelvik/mark", {zelvik}}, {"Mark", {loose}}};
    for (int n = first; n < first + files; ++n)
      save[fmt::format("zelvik/data/marks/{}", n)] = fmt::format("{}{}", zelvik, n);
    return save;
  }
  void Write(const Save& save) {
    fs::remove_all(data / "zelvik/data/marks");
    for (const auto& [name, bytes] : save) engine::WriteFileAtomically(data / name, bytes);
  }
  Save Read() const { return Read(data); }
  static Save Read(const fs::path& folder) {
    Save save;
    for (const char* name : {"zelvik/mark", "Mark"}) {
      if (exists(folder / name)) save[name] = engine::ReadWholeFile(folder / name);
    }
    if (!is_directory(folder / "zelvik/data/marks")) return save;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "zelvik/data/marks"))
      save[entry.path().lexically_relative(folder)] = engine::ReadWholeFile(entry);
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

TEST_F(InterruptedRestores, AGameStartedDuringARestoreIsRefusedAndTheRestoreGoesOn) {
  const std::string services = fmt::format("config {}\n{}", kDebugBuild, kServicesPage);
  Write(Version('A', 'A'));
  PlayUntil(services + fmt::format(kMakeBackup, "early"), [&] { return exists(data / "backups/early.zip"); });
  Write(Version('B', 'B'));
  const std::unique_ptr<Process> program = Start(services + kRestoreBackup + kGoOn);
  // Old files are moved aside, and new ones in place.
  ASSERT_TRUE(Await(data / ".replacement/journal", true, *program)) << program->Output();
  const pid_t game = *GameOf(*program);
  kill(game, SIGSTOP);
  ASSERT_TRUE(exists(data / ".replacement")) << "the restore ended before the game was stopped";
  ExpectSecondGamesRefused(data);
  kill(game, SIGCONT);
  EXPECT_TRUE(Await(data / "zip/restoring", false, *program)) << program->Output();
  Stop(*program);
  EXPECT_EQ(Read(), Version('A', 'A'));
}

TEST_F(InterruptedRestores, AStartPutsTheOldSaveBackWhateverTheWorkFolderHolds) {
  const DevServer server({"cloud"});
  const std::string services =
      "config " + engine::Json::parse(server.Settings(kDebugBuild)).dump() + "\n" + kServicesPage;
  const fs::path work = data / ".replacement", journal = work / "journal";
  // A small save makes a short journal.
  const Save old = Version('B', 'B', 3), restored = Version('A', 'A', 3);
  Write(restored);
  PlayUntil(services + fmt::format(kMakeBackup, "small"), [&] { return exists(data / "backups/small.zip"); });
  Write(old);
  const fs::path saved = temp / "saved", midMove = temp / "mid-move";
  // Copies keep links and the files that a folder holds under two names, as a restore leaves them.
  const auto copy = [](const fs::path& from, const fs::path& to) {
    create_directories(to.parent_path());
    Shell(fmt::format("cp -a '{}' '{}'", from.string(), to.string()));
  };
  copy(data, saved);

  // A restore killed while it moves files: the old ones are aside, some new ones in place (the loose mark
  // comes first), not all.
  for (int tries = 0; tries < 100 && !exists(midMove); ++tries) {
    remove_all(data);
    copy(saved, data);
    const std::unique_ptr<Process> program = Start(services + kRestoreBackup + kGoOn);
    const auto moving = [&] {
      std::error_code unread;
      return file_size(data / "Mark", unread) == 1 && engine::ReadWholeFile(data / "Mark") == "A";
    };
    ASSERT_TRUE(Await(moving, *program)) << program->Output();
    Stop(*program);
    if (exists(journal) && !exists(work / "done") && moving()) copy(data, midMove);
  }
  ASSERT_TRUE(exists(midMove)) << "no kill came while files were moved";
  const std::string real = engine::ReadWholeFile(midMove / ".replacement/journal");

  /// What a start must leave: the old save, or the game stopped with every file as it was, or either; or,
  /// once all may have been moved, the restored save as well; or the save with every file as it was.
  enum class Outcome { kOld, kStop, kOldOrStop, kWhole, kKept };
  struct Case {
    std::string name;
    fs::path from;
    /// Spoils the data folder; `around` holds it at up/dir/data.
    std::function<void(const fs::path& data, const fs::path& around)> spoil;
    Outcome outcome = Outcome::kOld;
    /// Played by the owner of the files without the right to override their modes.
    bool asOwner = false;
  };
  const auto writing = [](std::string bytes) {
    return [bytes](const fs::path& data, const fs::path&) {
      engine::WriteFileAtomically(data / ".replacement/journal", bytes);
    };
  };
  std::vector<Case> cases{
      {"the whole journal", midMove, [](const fs::path&, const fs::path&) {}},
      {"no journal", midMove,
       [](const fs::path& data, const fs::path&) { remove(data / ".replacement/journal"); }},
      {"a pipe for a journal", midMove,
       [](const fs::path& data, const fs::path&) {
         remove(data / ".replacement/journal");
         Shell("mkfifo " + (data / ".replacement/journal").string());
       }},
      {"a cut journal and the mark that all is moved", midMove,
       [&](const fs::path& data, const fs::path&) {
         engine::WriteFileAtomically(data / ".replacement/journal", real.substr(0, real.size() / 2));
         engine::WriteFileAtomically(data / ".replacement/done", "");
       }},
      {"the work folder a link to one outside", midMove,
       [](const fs::path& data, const fs::path& around) {
         rename(data / ".replacement", around / "up/elsewhere");
         create_directory_symlink(around / "up/elsewhere", data / ".replacement");
       },
       Outcome::kStop},
      {"its old files gone and a file in their place", midMove,
       [](const fs::path& data, const fs::path&) {
         remove_all(data / ".replacement/old");
         engine::WriteFileAtomically(data / ".replacement/old", "old");
       },
       Outcome::kStop},
  };
  for (std::size_t length = 0; length < real.size(); ++length)
    cases.push_back(
        {fmt::format("the journal cut at {} bytes", length), midMove, writing(real.substr(0, length))});
  for (int round = 0; round < 8; ++round) {
    std::string noise(real.size(), '\0');
    for (char& c : noise) c = static_cast<char>(vandal.Roll(256));
    cases.push_back(
        {fmt::format("random bytes {}", round), midMove, writing(round % 2 ? noise : vandal.Garbled(real))});
  }
  // Paths outside the data folder, in journals that are whole, in either form.
  const std::vector<std::pair<std::string, std::string>> outside{
      {"made", "../victim"},
      {"made", "zelvik/../../victim"},
      {"new", "../../x"},
      {"old", "../journal"},
      {"made", "./../victim"},
      {"made", "zelvik//../../victim"},
      {"made", "../odd\x01\xff"},
      {"made", ""},
      {"old", ""},
      {"made", "{}/victim"},
      {"new", "{}/x"},
      {"old", "{}/x"},
  };
  for (int form : {1, 2}) {
    for (const auto& [kind, place] : outside) {
      cases.push_back(
          {fmt::format("{} {} in form {}", kind, place, form), saved,
           [form, kind, place](const fs::path& data, const fs::path& around) {
             create_directories(data / ".replacement/old");
             create_directories(data / ".replacement/new");
             const std::string named = fmt::format(fmt::runtime(place), (around / "abs").string());
             engine::WriteFileAtomically(data / ".replacement/journal", Journal(form, {{kind, named}}));
           }});
    }
  }

  // A link in place of an entry of either tree of the work folder, or of a folder of the save, at any depth:
  // to what was there, now outside, or to nothing. Each with the journal whole, whole and all moved, cut,
  // garbled, or gone.
  const std::vector<std::pair<std::string, bool>> links{
      {".replacement/old/zelvik", false},
      {".replacement/old/zelvik/data", false},
      {".replacement/old/zelvik/mark", false},
      {".replacement/old/Mark", true},
      {".replacement/new/zelvik", false},
      {".replacement/new/zelvik/data/marks/0", false},
      {".replacement/new/zelvik/data/marks/1", true},
      {".replacement/new/Mark", false},
      {"zelvik", false},
      {"zelvik/data", false},
  };
  const std::string allMoved = "a whole journal and the mark that all is moved";
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> journals{
      {"a whole journal", [](const fs::path&) {}},
      {allMoved, [](const fs::path& work) { engine::WriteFileAtomically(work / "done", ""); }},
      {"a cut journal",
       [&](const fs::path& work) {
         engine::WriteFileAtomically(work / "journal", real.substr(0, real.size() / 2));
       }},
      {"a garbled journal",
       [&](const fs::path& work) { engine::WriteFileAtomically(work / "journal", vandal.Garbled(real)); }},
      {"no journal", [](const fs::path& work) { remove(work / "journal"); }},
  };
  for (const auto& [place, dangling] : links) {
    for (const auto& [journalName, damage] : journals) {
      cases.push_back({fmt::format("{} a link to {}, with {}", place, dangling ? "nothing" : "what was there",
                                   journalName),
                       midMove,
                       [place, dangling, damage](const fs::path& data, const fs::path& around) {
                         const fs::path target = around / (dangling ? "up/gone" : "up/moved");
                         if (!dangling) rename(data / place, target);
                         remove_all(data / place);
                         create_symlink(target, data / place);
                         damage(data / ".replacement");
                       },
                       !place.starts_with(".replacement") ? Outcome::kOld
                       : journalName == allMoved          ? Outcome::kWhole
                                                          : Outcome::kOldOrStop});
    }
  }

  // A pipe or a device in place of an old file, or of a folder of the new tree, until all was moved: no start
  // may put it in the save, where it would stall or flood what reads it, nor move anything before it stops.
  std::vector<std::pair<std::string, std::string>> others{
      {".replacement/old/Mark", "mkfifo '{}'"},
      {".replacement/new/zelvik", "mkfifo '{}'"},
  };
  if (geteuid() == 0)
    others.emplace_back(".replacement/old/zelvik/mark", "mknod '{}' c 1 5");  // endless zeros
  for (const auto& [place, make] : others) {
    for (const auto& [journalName, damage] : journals) {
      if (journalName == allMoved) continue;
      cases.push_back(
          {fmt::format("{} made by {}, with {}", place, make.substr(0, make.find(' ')), journalName), midMove,
           [place, make, damage](const fs::path& data, const fs::path&) {
             remove_all(data / place);
             Shell(fmt::format(fmt::runtime(make), (data / place).string()));
             damage(data / ".replacement");
           },
           Outcome::kStop});
    }
  }

  // A folder that a put-back changes or drops, with a right taken away that it needs: the start must find
  // out before it removes anything. Played without the right to override modes, as the owner of the files.
  const fs::perms writeRight = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  readRight = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  std::vector<std::pair<std::string, fs::perms>> locked{
      {".replacement", writeRight},
      {".replacement/old", writeRight},
      {".replacement/new", writeRight},
      {".replacement/old/zelvik", writeRight},
      {".replacement/new/zelvik/data/marks", writeRight},
      {"zelvik", writeRight},
  };
  if (geteuid() == 0) locked.emplace_back(".replacement/old", readRight);  // the test itself still reads it
  for (const auto& [place, right] : locked) {
    for (const auto& [journalName, damage] : journals) {
      if (journalName == allMoved) continue;
      cases.push_back({fmt::format("{} without the right to {}, with {}", place,
                                   right == writeRight ? "write" : "read", journalName),
                       midMove,
                       [place, right, damage](const fs::path& data, const fs::path&) {
                         damage(data / ".replacement");
                         permissions(data / place, right, fs::perm_options::remove);
                       },
                       Outcome::kStop, /*asOwner=*/true});
    }
  }

  // Files of the save that are also in `.replacement/new`, as links to the same file, with no journal to
  // tell that a restore put them there: each is the old save's own, and stays.
  for (const auto& [journalName, damage] : journals) {
    if (journalName != "no journal" && journalName != "a garbled journal") continue;
    cases.push_back({"every file of the save linked into .replacement/new, with " + journalName, saved,
                     [&, damage](const fs::path& data, const fs::path&) {
                       engine::WriteFileAtomically(data / ".replacement/journal", real);
                       for (const auto& entry : fs::recursive_directory_iterator(data)) {
                         const fs::path name = entry.path().lexically_relative(data);
                         if (!entry.is_regular_file() || *name.begin() == ".replacement") continue;
                         create_directories((data / ".replacement/new" / name).parent_path());
                         create_hard_link(entry, data / ".replacement/new" / name);
                       }
                       damage(data / ".replacement");
                     },
                     Outcome::kKept});
  }

  // Each start beside files that it must leave alone: beside the data folder, above it, and far away.
  const auto begin = [&](const Case& test, std::size_t number) {
    const fs::path around = temp / "cases" / std::to_string(number), folder = around / "up/dir/data";
    for (const char* sentinel : {"above", "up/x", "up/dir/victim", "up/dir/odd\x01\xff", "up/dir/beside/file",
                                 "abs/victim", "abs/x"})
      engine::WriteFileAtomically(around / sentinel, sentinel);
    copy(test.from, folder);
    test.spoil(folder, around);
    std::vector<std::string> owner;
    if (test.asOwner && geteuid() == 0)
      owner = {"setpriv", "--inh-caps=-dac_override,-dac_read_search",
               "--bounding-set=-dac_override,-dac_read_search"};
    return std::tuple(around, folder, Start("wait 0.1\n", folder, owner), Snapshot(around, folder),
                      Snapshot(folder), steady_clock::now());
  };
  duration<double> longest{};
  for (std::size_t first = 0; first < cases.size(); first += 3) {
    std::vector<decltype(begin(cases[0], 0))> running;
    for (std::size_t number = first; number < std::min(first + 3, cases.size()); ++number)
      running.push_back(begin(cases[number], number));
    for (std::size_t number = first; auto& [around, folder, program, outer, inner, started] : running) {
      const Case& test = cases[number++];
      SCOPED_TRACE(test.name);
      int status = 0;
      EXPECT_NO_THROW(status = program->Wait()) << "it does not end";
      longest = std::max<duration<double>>(longest, steady_clock::now() - started);
      EXPECT_EQ(Snapshot(around, folder), outer) << "something outside the data folder changed";
      const std::string said = program->Output() + program->Errors();
      const bool stopped = test.outcome == Outcome::kStop || (test.outcome != Outcome::kOld && status);
      if (stopped) {
        EXPECT_NE(status, 0) << said;
        EXPECT_THAT(said, HasSubstr("Cannot put back the old save in " + folder.string())) << said;
        EXPECT_EQ(Snapshot(folder), inner) << "the old files are not kept as they were";
      } else {
        EXPECT_EQ(status, 0) << said;
        if (test.outcome == Outcome::kKept) {
          // The game may write its files again as it starts, and drops drafts.
          const auto names = [](const std::map<std::string, std::string>& entries) {
            std::set<std::string> found;
            for (const auto& [name, what] : entries)
              if (!name.starts_with('.') && name.find("/.") == std::string::npos) found.insert(name);
            return found;
          };
          EXPECT_EQ(names(Snapshot(folder)), names(inner)) << said;
          EXPECT_EQ(Read(folder), old) << said;
        } else if (test.outcome == Outcome::kWhole) {
          EXPECT_THAT(Read(folder), AnyOf(old, restored)) << said;
        } else {
          EXPECT_EQ(Read(folder), old) << said;
        }
        EXPECT_THAT(Snapshot(folder), Each(Pair(_, Not(StartsWith("link"))))) << "a link in the save";
        EXPECT_FALSE(exists(symlink_status(folder / ".replacement"))) << said;
      }
      Shell(fmt::format("chmod -R u+rwx '{}'", around.string()));
    }
  }
  std::cout << fmt::format("{} starts, the longest took {:.2f} s\n", cases.size(), longest.count());
}

}  // namespace
