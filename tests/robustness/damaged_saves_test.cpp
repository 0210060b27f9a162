#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    for (int round = 0; round < Rounds(6); ++round) {
      Reset();
      const std::string bytes = round == 0 ? "" : vandal.Spoiled(ReadWholeFile(dataFolder / file));
      SCOPED_TRACE(file.string() + " holds " + PrintToString(bytes.substr(0, 1000)));
      WriteFileAtomically(dataFolder / file, bytes);

      ASSERT_EQ(Try("restart"), "");
      Marks marks = ReadMarks();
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

// A pipe would hold up the reader for good, and a device flood it.
TEST_F(DamagedSaves, APipeOrADeviceInAFilesPlaceCostsNoOtherAndTheGamePlays) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
    if (entry.is_regular_file() && entry.path().extension() != ".db") {
      files.push_back(entry.path().lexically_relative(dataFolder));
    }
  }
  std::ranges::sort(files);
  const std::vector<std::pair<std::string, dev_t>> kinds{{"a pipe", 0}, {"/dev/zero", makedev(1, 5)}};
  for (const fs::path& file : files) {
    for (const auto& [kind, device] : kinds) {
      SCOPED_TRACE(file.string() + " is " + kind);
      Reset();
      fs::remove(dataFolder / file);
      const int made = device ? mknod((dataFolder / file).c_str(), S_IFCHR | 0600, device)
                              : mkfifo((dataFolder / file).c_str(), 0600);
      if (made != 0) {
        ASSERT_TRUE(device) << "a pipe can always be made";
        continue;  // a device needs the right to make one
      }
      ASSERT_EQ(Try("restart"), "");
      Marks marks = ReadMarks();
      if (marks.contains(file)) marks[file] = kMark;
      EXPECT_EQ(marks, sound);
      EXPECT_EQ(Try(kTour), "");
      EXPECT_THAT(Without(TakeErrors(), {"设置存档损坏！", "which is no plain file"}), IsEmpty());
    }
  }
}

TEST_F(DamagedSaves, AnyValueOfAPreferenceLeavesAGameThatPlays) {
  Json stored = Json::parse(ReadWholeFile(dataFolder / "preferences.json"));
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
  misnamed.at(whole.rfind("zelvik.data")) = 'x';

  SaveMarks(kMark + 1);
  for (int round = 0; round <= Rounds(60); ++round) {
    SCOPED_TRACE(round);
    WriteFileAtomically(backup, round == 0 ? misnamed : vandal.Garbled(whole));
    Backups::RecoverArchiv(backup);
    bool refused = false;
    ASSERT_TRUE(StepUntil([&] {
      for (const std::string& error : TakeErrors()) refused |= error.ends_with("存档解压失败!");
      return refused || app->IsQuitting();
    }));
    ASSERT_EQ(Try("restart"), "");
    ASSERT_THAT(ReadMarks(), Each(Pair(_, refused ? kMark + 1 : kMark)));
    SaveMarks(kMark + 1);
  }
}

}  // namespace
