/*
 * Damages what the game has saved and checks that it still starts and plays, and that the other
 * saves are intact. SetUp plays once, stores one mark in the saves and copies the data folder;
 * Reset returns to that copy, so that damage does not add up from case to case. Three tests change
 * the data folder itself, with broken bytes, with things that are no plain files, and with odd
 * preferences. The last one damages a backup and tells from the marks which save is in place after
 * restoring it.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "core/tools/device_tools.h"
#include "engine/storage/files.h"
#include "rough_test.h"
#include "sdk/cloud/backup/archive_util.h"

namespace {

using namespace testing;
using namespace engine;
namespace fs = std::filesystem;

class DamagedSaves : public RoughTest {
 protected:
  static constexpr int kMark = 7;

  void SetUp() override {
    ASSERT_EQ(Try("restart" + kTour), "");
    SaveMarks(kMark);
    sound = ReadMarks();
    ASSERT_THAT(sound, Each(Pair(_, kMark)));
    app.reset();
    fs::copy(dataFolder, temp / "sound", fs::copy_options::recursive);
  }

  /// Quits, and puts the sound saves back.
  void Reset() {
    // The game goes first, as one still running could write into the folder while it is replaced.
    app.reset();
    fs::remove_all(dataFolder);
    fs::copy(temp / "sound", dataFolder, fs::copy_options::recursive);
  }

  Marks sound;
};

TEST_F(DamagedSaves, OneDamagedFileCostsNoOtherAndTheGamePlays) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(dataFolder));
  }
  // The order of a directory listing is unspecified. Sorting keeps it, and with it the rolls that
  // each file gets, from varying with the file system.
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    for (int round = 0; round < Rounds(6); ++round) {
      Reset();
      // Round 0 tries an empty file. The later rounds each spoil the sound content that Reset has
      // just put back.
      const std::string bytes = round == 0 ? "" : vandal.Spoiled(ReadWholeFile(dataFolder / file));
      SCOPED_TRACE(file.string() + " holds " + PrintToString(bytes.substr(0, 1000)));
      WriteFileAtomically(dataFolder / file, bytes);

      ASSERT_EQ(Try("restart"), "");
      Marks marks = ReadMarks();
      // The damaged file may lose its own mark, so that one is set to 7 before the comparison: a 0
      // read there passes, while a 0 for another file fails. A file that has no mark adds none.
      if (marks.contains(file)) marks[file] = kMark;
      EXPECT_EQ(marks, sound);
      EXPECT_EQ(Try(kTour), "");
      const std::vector<std::string> errors = TakeErrors();
      if (file.extension() != ".db") {
        EXPECT_THAT(Without(errors, {"设置存档损坏！", "holds no number"}), IsEmpty());
      }
    }
  }
}

// A pipe would hold up the reader for good, and a device flood it. A folder kept the file from being saved
// ever again, and a link to a file of gigabytes cost as much memory.
TEST_F(DamagedSaves, APipeADeviceAFolderOrAHugeFileInAFilesPlaceCostsNoOtherAndTheGamePlays) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
    if (entry.is_regular_file() && entry.path().extension() != ".db") {
      files.push_back(entry.path().lexically_relative(dataFolder));
    }
  }
  std::ranges::sort(files);
  const fs::path huge = temp / "huge";
  WriteFileAtomically(huge, "");
  // Only the length is set, so on a file system with sparse files these 2147483648 bytes take up
  // hardly any room.
  fs::resize_file(huge, std::uintmax_t{2} << 30);
  struct Kind {
    std::string name;
    std::function<int(const fs::path&)> make;  ///< 0, or else the errno
    std::string error;                         ///< the error line it may cost
    bool setAside = false;
  };
  // These calls return -1 on failure and leave the reason in errno, which has a meaning only then.
  const auto made = [](int result) { return result == 0 ? 0 : errno; };
  const std::vector<Kind> kinds{
      {"a pipe", [&](const fs::path& at) { return made(mkfifo(at.c_str(), 0600)); },
       "which is no plain file"},
      {"/dev/zero",
       [&](const fs::path& at) { return made(mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 5))); },
       "which is no plain file"},
      {"a folder", [&](const fs::path& at) { return made(mkdir(at.c_str(), 0700)); }, "is a folder", true},
      {"a link to 2 GB", [&](const fs::path& at) { return made(symlink(huge.c_str(), at.c_str())); },
       "holds more than", true},
  };
  for (const fs::path& file : files) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(file.string() + " is " + kind.name);
      Reset();
      // None of the four calls replaces what exists; with the sound file still there, they would
      // fail with EEXIST.
      fs::remove(dataFolder / file);
      if (const int refused = kind.make(dataFolder / file); refused != 0) {
        ASSERT_EQ(refused, EPERM) << "all but a device can always be made";
        continue;  // a device needs the right to make one
      }
      ASSERT_EQ(Try("restart"), "");
      Marks marks = ReadMarks();
      if (marks.contains(file)) marks[file] = kMark;
      EXPECT_EQ(marks, sound);
      EXPECT_EQ(Try(kTour), "");
      EXPECT_THAT(Without(TakeErrors(), {"设置存档损坏！", kind.error}), IsEmpty());
      if (!kind.setAside) continue;
      // Saved again: what stood in the file's place is set aside, or replaced if it was never read.
      SaveMarks(kMark + 1);
      Z_SDK::Tools::GetDeviceID();
      EXPECT_THAT(ReadMarks(), Each(Pair(_, kMark + 1)));
      // This looks at a link itself. Following it would report the huge file behind it, a regular
      // one, and hide that the link is still there.
      const fs::file_status now = fs::symlink_status(dataFolder / file);
      // The copy of the device id in "internal" is read only when the one beside the saves is lost.
      if (file != "internal/device") {
        EXPECT_FALSE(fs::is_directory(now) || fs::is_symlink(now)) << "it stays in the file's place";
      }
      if (marks.contains(file)) {
        EXPECT_TRUE(fs::is_regular_file(now)) << "the file is saved again";
      }
      // Once everything is saved again, the complaint about damaged settings is no longer
      // accepted, only the one that belongs to this kind.
      EXPECT_THAT(Without(TakeErrors(), {kind.error}), IsEmpty());
    }
  }
  // A save written through a link, instead of in its place, would show here as a changed size.
  EXPECT_EQ(fs::file_size(huge), std::uintmax_t{2} << 30);
}

TEST_F(DamagedSaves, AnyValueOfAPreferenceLeavesAGameThatPlays) {
  Json stored = Json::parse(ReadWholeFile(dataFolder / "preferences.json"));
  // The zeros only make sure that these keys exist, whether or not the tour stored them. The loop
  // below overwrites every value, these included.
  for (const char* key : {"Mission", "Sound", "AdCount", "zelvInstallDay"}) stored[key] = 0;
  for (const Json& odd : OddValues()) {
    SCOPED_TRACE(odd.dump());
    Reset();
    for (Json& value : stored) value = odd;
    WriteFileAtomically(dataFolder / "preferences.json", stored.dump());
    EXPECT_EQ(Try(fmt::format("restart\npress Btn_SelectMission\nmonkey {}", Rounds(50))), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

TEST_F(DamagedSaves, ADamagedBackupIsRestoredWholeOrNotAtAll) {
  namespace Backups = Z_SDK::ArchiveUtil;
  ASSERT_EQ(Try("restart"), "");
  Backups::BakArchiv("early");
  ASSERT_TRUE(StepUntil([] { return Backups::GetArchivList().has_value(); }));
  const std::string backup = Backups::GetArchivList()->at(0).FullName;
  const std::string whole = ReadWholeFile(backup);

  // No checksum covers the names in the archive's directory.
  std::string misnamed = whole;
  // A ZIP archive names an entry before its data and again in the directory at its end, so the
  // last occurrence is the directory's. The two names of the entry now differ in their first
  // letter.
  misnamed.at(whole.rfind("zelvik.data")) = 'x';

  // The backup holds 7 and the game now 8, so the marks show later which of the two saves is
  // there.
  SaveMarks(kMark + 1);
  for (int round = 0; round <= Rounds(60); ++round) {
    SCOPED_TRACE(round);
    WriteFileAtomically(backup, round == 0 ? misnamed : vandal.Garbled(whole));
    Backups::RecoverArchiv(backup);
    bool refused = false;
    // A restore ends in one of two ways: with an error line that it failed, or with the game
    // quitting. A refusal, once seen, is kept whatever lines come after it.
    ASSERT_TRUE(StepUntil([&] {
      for (const std::string& error : TakeErrors()) refused |= error.ends_with("存档解压失败!");
      return refused || app->IsQuitting();
    }));
    ASSERT_EQ(Try("restart"), "");
    // A refused backup must leave every mark at 8, and an accepted one must bring every mark back
    // to 7. A mixture of both fails in either case.
    ASSERT_THAT(ReadMarks(), Each(Pair(_, refused ? kMark + 1 : kMark)));
    // An accepted backup has put back 7, so 8 is stored again to tell the saves apart in the next
    // round.
    SaveMarks(kMark + 1);
  }
}

}  // namespace
