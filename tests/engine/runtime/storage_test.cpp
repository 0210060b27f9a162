#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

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
  float weight = 0.1f;
  std::vector<int> stops;
};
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
  EXPECT_EQ(Preferences::GetInt("Volume", -1), -1);
  EXPECT_EQ(fs::status(Preferences::File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dataFolder).permissions(), fs::perms::owner_all);
}

TEST_F(StorageTest, AnIntegerThatAnIntCannotHoldReadsAsTheFallback) {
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
  Preferences::SetInt("Gold", Preferences::GetInt("Gold") + 1);
  EXPECT_EQ(Preferences::GetInt("Gold"), 1);
  EXPECT_EQ(ReadWholeFile(dataFolder / "preferences.json.damaged"), R"({"Gold": 3)");
}

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  const fs::path file = temp / "saves/Setting";
  WriteFileAtomically(file, "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{10, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(WriteFileAtomically(file, std::string(100, 'n')), std::system_error);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

// Such a race shows only in a process's first openings, so each round opens in a child process of its own.
TEST_F(StorageTest, RemovingDraftsSparesOtherFilesTheExceptedFolderAndWhatALinkLeadsTo) {
  const std::vector<fs::path> drafts{"in/.a.new", "in/f/.zip-AbCdEf.new", "in/f/g/.unzip-XyZ123.new"};
  const std::vector<fs::path> kept{"in/a.new", "in/.a.new.zip", "in/f/.zip-AbCdEf", "in/keep/.a.new",
                                   "elsewhere/.a.new"};
  for (const auto& files : {drafts, kept}) {
    for (const fs::path& file : files) WriteFileAtomically(temp / file, "x");
  }
  fs::create_directory_symlink(temp / "elsewhere", temp / "in/link");
  fs::create_symlink(temp / "in/a.new", temp / "in/.link.new");

  RemoveDrafts(temp / "in", temp / "in/keep");
  for (const fs::path& file : drafts) EXPECT_FALSE(fs::exists(temp / file)) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(temp / file)) << file;
  EXPECT_TRUE(fs::is_symlink(temp / "in/.link.new"));
}

TEST(DataFolderLockTest, OneHolderAtATimeWithoutAFileAndNoneForTheProgramsItStarts) {
  const TempFolder temp;
  const fs::path folder = temp / "new/doorstep";
  const auto othersMayHold = [&] { return Process({"flock", "--nonblock", folder, "true"}).Wait() == 0; };
  std::optional<Process> started;
  {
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
    started.emplace(std::vector<std::string>{"sleep", "60"});
  }
  EXPECT_TRUE(othersMayHold()) << "a program that the holder started holds it still";
  EXPECT_TRUE(started->IsRunning());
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
          for (++ready; ready < 8;) {  // all open at once
          }
          if (zip_t* zip = OpenZipSource(memory, ZIP_TRUNCATE, nullptr)) {
            zip_discard(zip);
          } else {
            zip_source_free(memory);
            ++failed;
          }
        });
      }
      threads.clear();
      _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
  }
}

TEST(RecordJsonTest, FieldsGoOutInTheirOrderAndWhatDoesNotFitIsRefused) {
  EXPECT_EQ(ToJson(FromJson<Parcel>(R"({"stops":[1,2],"other":0,"name":"soup"})")),
            R"({"name":"soup","weight":0.1,"stops":[1,2]})");
  EXPECT_EQ(FromJson<Parcel>(R"({"NAME":"a"})").name, "");
  EXPECT_EQ(FromJson<Parcel>(R"({"NAME":"a"})", {.ignoreCase = true}).name, "a");
  for (const char* bad : {"", "[]", R"({"name":1})", R"({"stops":3})", R"({"name":"a")"}) {
    EXPECT_THROW(FromJson<Parcel>(bad), std::exception) << bad;
  }
}

}  // namespace
}  // namespace engine
