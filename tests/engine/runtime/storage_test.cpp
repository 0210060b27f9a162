/*
 * Checks durable storage against a real file system: preferences, atomically written files and
 * their drafts, bounded reading of saves, the hold on the data folder, archives opened on several
 * threads, and records turned to JSON and back. A test plants an awkward state, such as a pipe, a
 * link, a size limit or a folder moved away, then calls the storage function and judges it by what
 * is left on disk. Tests on the fixture use its temporary folder and error log; those of
 * preferences call Restart() before they expect values to come from the file.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/reflect/declare.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/drafts.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/zip_opening.h"
#include "support/app_test.h"
#include "support/process.h"

namespace engine {

struct Parcel {
  std::string name;
  // A float has no exact 0.1, so the default also shows that JSON gets the short form 0.1 and not
  // the digits of the nearest double.
  float weight = 0.1f;
  std::vector<int> stops;
};
// The order of the names here is the order in which ToJson writes them, whatever order the input
// had.
RECORD(Parcel) { FIELDS(name, weight, stops); }

namespace {

namespace fs = std::filesystem;
using StorageTest = AppTest;

TEST_F(StorageTest, PreferencesKeepTheirTypesOverARestartInAFileOnlyTheOwnerReads) {
  Preferences::SetInt("Gold", 3);
  Preferences::SetFloat("Volume", 1);
  Preferences::SetString("Name", "送达");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Gold"), 3);
  EXPECT_EQ(Preferences::GetFloat("Volume"), 1);
  EXPECT_EQ(Preferences::GetString("Name"), "送达");
  // A float of whole value is still no integer, so asking for it as one gives the fallback.
  EXPECT_EQ(Preferences::GetInt("Volume", -1), -1);
  EXPECT_EQ(fs::status(Preferences::File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dataFolder).permissions(), fs::perms::owner_all);
}

TEST_F(StorageTest, AnIntegerThatAnIntCannotHoldReadsAsTheFallback) {
  // Written straight to the file, as SetInt takes an int and could not store most of these
  // numbers. 4294967299 is 2^32 + 3, so cutting it to 32 bits would give a believable 3, and the
  // largest, 2^64 - 1, would turn into -1. The fallback of 7 is told apart from both.
  WriteFileAtomically(Preferences::File(), R"({"most": 2147483647, "least": -2147483648, "above": 2147483648,
    "below": -2147483649, "wraps to 3": 4294967299, "largest": 18446744073709551615, "-0": -0})");
  Restart();
  const std::pair<const char*, int> cases[] = {
      {"most", 2147483647}, {"least", -2147483648}, {"above", 7}, {"below", 7},
      {"wraps to 3", 7},    {"largest", 7},         {"-0", 0},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(Preferences::GetInt(key, 7), expected) << key;
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndNotOverwritten) {
  WriteFileAtomically(Preferences::File(), R"({"Gold": 3)");
  Restart();
  // The text lacks its closing brace, so nothing is taken from it: GetInt gives 0 and 1 is stored.
  // Had the 3 been salvaged, the sum would be 4.
  Preferences::SetInt("Gold", Preferences::GetInt("Gold") + 1);
  EXPECT_EQ(Preferences::GetInt("Gold"), 1);
  EXPECT_EQ(ReadWholeFile(dataFolder / "preferences.json.damaged"), R"({"Gold": 3)");
}

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  const fs::path file = temp / "saves/Setting";
  WriteFileAtomically(file, "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops to 10 bytes. The hard limit stays as it was, since a process without
  // privileges could not raise it again afterwards.
  const rlimit full{10, before.rlim_max};
  // The default action of SIGXFSZ ends the process. With the signal ignored, the write past the
  // limit fails with an error code instead, which can surface as the exception expected below.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(WriteFileAtomically(file, std::string(100, 'n')), std::system_error);
  // The limit holds for the whole process, so it is lifted before anything else has to write a
  // file.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(ReadWholeFile(file), "old");
  // One entry means that the half-written draft is gone too, not just that the old file survived.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

// Such a race shows only in a process's first openings, so each round opens in a child process of its own.
TEST_F(StorageTest, RemovingDraftsSparesOtherFilesTheExceptedFolderAndWhatALinkLeadsTo) {
  const std::vector<fs::path> drafts{"in/.a.new", "in/f/.zip-AbCdEf.new", "in/f/g/.unzip-XyZ123.new"};
  // Each of these misses one condition for removal: no leading dot, an ending after ".new", no
  // ".new" at all, a place in the excepted folder, or a place reached only through a link.
  const std::vector<fs::path> kept{"in/a.new", "in/.a.new.zip", "in/f/.zip-AbCdEf", "in/keep/.a.new",
                                   "elsewhere/.a.new"};
  for (const auto& files : {drafts, kept}) {
    for (const fs::path& file : files) WriteFileAtomically(temp / file, "x");
  }
  // Following this link would lead the removal to elsewhere/.a.new, which has a draft's name but
  // lies outside the folder being cleared.
  fs::create_directory_symlink(temp / "elsewhere", temp / "in/link");
  // A draft of any kind is what a kill or somebody else left, but a folder, which a save sets aside.
  fs::create_symlink(temp / "in/a.new", temp / "in/.link.new");
  ASSERT_EQ(mkfifo((temp / "in/f/.pipe.new").c_str(), 0600), 0);
  fs::create_directories(temp / "in/.folder.new/inside");

  RemoveDrafts(temp / "in", temp / "in/keep");
  for (const fs::path& file : drafts) EXPECT_FALSE(fs::exists(temp / file)) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(temp / file)) << file;
  // symlink_status looks at the name itself, so a link that was left behind would count even if
  // its target were gone.
  for (const char* other : {"in/.link.new", "in/f/.pipe.new"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / other))) << other;
  EXPECT_TRUE(fs::exists(temp / "in/.folder.new/inside"));
}

// A pipe at the draft's name held up the save for good, and a link there failed it for good.
TEST_F(StorageTest, WhateverStandsAtADraftsNameOrAFolderInAFilesPlaceGivesWayToTheSave) {
  const fs::path file = temp / "saves/Setting", draft = DraftOf(file), outside = temp / "outside";
  WriteFileAtomically(outside, "kept");
  // The lambdas hold references and run later, once the loop has made the folder and the old file
  // that they build on.
  const std::vector<std::pair<std::string, std::function<void()>>> kinds{
      {"a pipe at the draft's name", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }},
      {"a link at the draft's name", [&] { fs::create_symlink(outside, draft); }},
      {"a dangling link at the draft's name", [&] { fs::create_symlink(temp / "nowhere", draft); }},
      {"a folder at the draft's name", [&] { fs::create_directories(draft / "inside"); }},
      {"a folder in the file's place", [&] { fs::remove(file), fs::create_directories(file / "inside"); }},
  };
  for (const auto& [kind, plant] : kinds) {
    SCOPED_TRACE(kind);
    // Each round starts from an empty place, so that a pipe, link or ".damaged" folder of the
    // round before cannot affect it.
    fs::remove_all(file.parent_path());
    WriteFileAtomically(file, "old");
    plant();
    WriteFileAtomically(file, kind);
    EXPECT_EQ(ReadWholeFile(file), kind);
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    // A save that wrote through the planted link would have changed this file, or created
    // "nowhere" by way of the dangling link.
    EXPECT_EQ(ReadWholeFile(outside), "kept");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "nowhere")));
    if (kind.starts_with("a folder")) {
      // The folder in the way may be at either name: "a folder in the file's place" ends with
      // "place" and picks the file, the other kind picks the draft.
      const fs::path aside = (kind.ends_with("place") ? file : draft).string() + ".damaged";
      EXPECT_TRUE(fs::is_directory(aside / "inside")) << "the folder is set aside whole";
    }
  }
}

// A link to a sparse file of gigabytes cost as much memory as a save, and more as the user record.
TEST_F(StorageTest, ASaveFilePastItsBoundIsNotReadButSetAsideAndNamed) {
  const fs::path huge = temp / "huge", saves = temp / "saves", save = saves / "Setting";
  WriteFileAtomically(huge, "");
  // Growing a file by resizing leaves a hole instead of written blocks on file systems that
  // support it, so 2 GiB costs next to no disk. The cast comes before the shift because 2 << 30
  // does not fit an int.
  fs::resize_file(huge, std::uintmax_t{2} << 30);
  const std::vector<std::pair<std::string, std::uintmax_t>> sizes{
      {"at the bound", kLargestSaveFile}, {"one byte past it", kLargestSaveFile + 1}, {"a link to 2 GB", 0}};
  for (const auto& [kind, size] : sizes) {
    SCOPED_TRACE(kind);
    fs::remove_all(saves);
    fs::create_directories(saves);
    // A size of 0 stands for the case of the link and is not a length to make.
    if (size != 0) {
      WriteFileAtomically(save, "");
      fs::resize_file(save, size);
    } else {
      fs::create_symlink(huge, save);
    }
    const std::optional<std::string> read = ReadSaveFile(save);
    // The bound itself is still allowed: the file comes back whole, as that many zero bytes, and
    // without an error. One byte more is refused.
    if (size == kLargestSaveFile) {
      EXPECT_EQ(read, std::string(kLargestSaveFile, '\0'));
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      continue;
    }
    EXPECT_EQ(read, std::nullopt);
    // TakeErrors hands over what was logged since the last call, so exactly one error per refused
    // file is expected in each round.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(save.string() + " holds more than")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
    EXPECT_EQ(fs::is_symlink(save.string() + ".damaged"), size == 0) << "a link is set aside, not its target";
  }
  EXPECT_EQ(fs::file_size(huge), std::uintmax_t{2} << 30);
  // A missing file also gives nullopt, but it is an ordinary state and logs no error.
  EXPECT_EQ(ReadSaveFile(saves / "missing"), std::nullopt);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST(DataFolderLockTest, OneHolderAtATimeWithoutAFileAndNoneForTheProgramsItStarts) {
  const TempFolder temp;
  const fs::path folder = temp / "new/doorstep";
  // The flock tool exits with 0 only if it gets the lock at once and can run "true", so another
  // process does the asking.
  const auto othersMayHold = [&] { return Process({"flock", "--nonblock", folder, "true"}).Wait() == 0; };
  // Declared outside the block so that the started program outlives the hold.
  std::optional<Process> started;
  {
    // The folder does not exist yet. Taking the hold creates it, open to its owner alone, and
    // leaves no lock file inside.
    const DataFolderLock hold(folder);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(othersMayHold());
    try {
      const DataFolderLock again(folder);
      ADD_FAILURE() << "held twice";
    } catch (const std::runtime_error& refused) {
      EXPECT_EQ(refused.what(), "A running game uses the data folder " + folder.string());
    }
    // A flock belongs to the open file description, which a child shares if it inherits the
    // descriptor. The sleeping program would then keep the folder locked after the holder has let
    // go.
    started.emplace(std::vector<std::string>{"sleep", "60"});
  }
  EXPECT_TRUE(othersMayHold()) << "a program that the holder started holds it still";
  // Without this the check above could pass merely because the program had already ended.
  EXPECT_TRUE(started->IsRunning());
}

/// Every entry below `folder`, with a file's bytes.
std::map<std::string, std::string> Entries(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // is_regular_file follows links, so a link to a file yields that file's bytes and "link" is
    // left for links to anything else. The iterator does not descend into linked folders.
    found[entry.path().lexically_relative(folder)] = entry.is_regular_file() ? ReadWholeFile(entry.path())
                                                     : entry.is_symlink()    ? "link"
                                                                             : "folder";
  }
  return found;
}

// The hold is on the folder, and every save went by its name, making the folders on the way again: a second
// game on the name then shared its files with the first.
TEST(DataFolderLockTest, NothingIsWrittenAtTheFoldersPathOnceItLeadsElsewhereAndThatIsSaidOnce) {
  using Change = std::function<void(const fs::path& temp, const fs::path& folder)>;
  // The flag tells whether the data folder's path is a link from the start. It has to be set up
  // before the hold is taken, while the change comes after.
  const std::vector<std::tuple<std::string, bool, Change>> ways{
      {"deleted", false, [](const fs::path&, const fs::path& folder) { fs::remove_all(folder); }},
      {"renamed, and another made at its name", false,
       [](const fs::path& temp, const fs::path& folder) {
         fs::rename(folder, temp / "renamed");
         fs::create_directory(folder);
         std::ofstream(folder / "Setting") << "another game's";
       }},
      {"reached through a link pointed elsewhere", true,
       [](const fs::path& temp, const fs::path& folder) {
         fs::remove(folder);
         // The subfolder is made in advance, so a late save would find its folder here and nothing
         // but the check of the hold stands in its way.
         fs::create_directories(temp / "second/zelvik");
         fs::create_directory_symlink(temp / "second", folder);
       }},
  };
  for (const auto& [way, throughALink, change] : ways) {
    SCOPED_TRACE(way);
    const TempFolder temp;
    const fs::path folder = temp / "data";
    if (throughALink) {
      fs::create_directory(temp / "first");
      fs::create_directory_symlink(temp / "first", folder);
    }
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const DataFolderLock hold(folder);
    WriteFileAtomically(folder / "zelvik/zelvik.data", "early");
    MakeFolders(folder / "email");
    EXPECT_EQ(ReadWholeFile(folder / "zelvik/zelvik.data"), "early");
    EXPECT_TRUE(StillHeld(folder / "Setting"));

    change(temp.path(), folder);
    // Taken after the change and over the whole temporary folder, so a late write shows up
    // wherever the path leads, and also in the folder that was moved away.
    const auto before = Entries(temp.path());
    EXPECT_FALSE(StillHeld(folder / "Setting"));
    EXPECT_FALSE(StillHeld());
    // Late saves are dropped without an exception, whereas making folders or preparing the data
    // folder again throws.
    for (const char* file : {"Setting", "zelvik/zelvik.data", "zelvik/db/data.db"})
      EXPECT_NO_THROW(WriteFileAtomically(folder / file, "late")) << file;
    SetAside(folder / "Setting");
    EXPECT_THROW(MakeFolders(folder / "email/tempdata"), std::system_error);
    EXPECT_THROW(PrepareDataFolder(folder), std::runtime_error);
    EXPECT_EQ(Entries(temp.path()), before) << "written at the path";
    // One matcher allows one error in all, although several calls above were turned down.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("The data folder " + folder.string())));

    // The check concerns paths under the data folder only; a file beside it is written as usual.
    EXPECT_TRUE(StillHeld(temp / "elsewhere"));
    WriteFileAtomically(temp / "elsewhere/file", "written");
    EXPECT_EQ(ReadWholeFile(temp / "elsewhere/file"), "written") << "outside the data folder";
  }
}

TEST(ZipOpeningTest, ArchivesFirstOpenedOnManyThreadsAtOnceAreWritable) {
  for (int round = 0; round < 300; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::atomic<int> ready = 0, failed = 0;
      std::vector<std::jthread> threads;
      for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
          zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
          // Each thread counts itself in and spins until all eight are there, so that the openings
          // overlap as closely as possible.
          for (++ready; ready < 8;) {  // all open at once
          }
          if (zip_t* zip = OpenZipSource(memory, ZIP_TRUNCATE, nullptr)) {
            // A successful opening takes over the source and discarding the archive frees it.
            // After a failure the source still belongs to the caller.
            zip_discard(zip);
          } else {
            zip_source_free(memory);
            ++failed;
          }
        });
      }
      // Destroying a jthread joins it, so the count is final when it is read. _exit then leaves
      // without the exit handlers and buffers copied from the parent; the status is 8 at most and
      // cannot wrap to 0.
      threads.clear();
      _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED comes first because a child killed by a signal has no exit status to read.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
  }
}

TEST(RecordJsonTest, FieldsGoOutInTheirOrderAndWhatDoesNotFitIsRefused) {
  // "other" is unknown and skipped, the missing weight keeps its default, and the stops move
  // behind the name.
  EXPECT_EQ(ToJson(FromJson<Parcel>(R"({"stops":[1,2],"other":0,"name":"soup"})")),
            R"({"name":"soup","weight":0.1,"stops":[1,2]})");
  EXPECT_EQ(FromJson<Parcel>(R"({"NAME":"a"})").name, "");
  EXPECT_EQ(FromJson<Parcel>(R"({"NAME":"a"})", {.ignoreCase = true}).name, "a");
  // In turn: no text, a list where an object belongs, a number for a string, a number for a list,
  // and an object that is cut short.
  for (const char* bad : {"", "[]", R"({"name":1})", R"({"stops":3})", R"({"name":"a")"}) {
    EXPECT_THROW(FromJson<Parcel>(bad), std::exception) << bad;
  }
}

}  // namespace
}  // namespace engine
