/*
 * Packs the save into an archive for upload and puts a downloaded archive back in its place, then
 * compares the files on disk before and after. Zip leaves its result at `staged`, which is
 * unpacked with a separate tool; Download builds an archive where UnZip looks for it. Saved values
 * live in files or in a database, which opens over several frames, so tests wait for it after
 * opening it and again after a restore. Several tests write after a restore to show whether old
 * state in memory can still reach the disk.
 */
#include <random>

#include "cloud_test.h"
#include "core/store/kv_data.h"
#include "core/store/sql_mgr.h"
#include "core/user/user_data.h"
#include "engine/storage/preferences.h"
#include "sdk/cloud/file_replacement.h"
#include "support/shell.h"

namespace {

using namespace Z_SDK;
using namespace testing;
namespace fs = std::filesystem;

class SaveArchive : public CloudTest {
 protected:
  SaveArchive() { Connect(); }

  // Reads the archive with a separate program, so a mistake shared by the project's own packing
  // and unpacking would still show. Call it after a successful Zip.
  Files StagedFiles() {
    const TempFolder folder;
    Shell("unzip -q " + staged.string() + " -d " + folder.path().string());
    return FilesIn(folder.path());
  }
  /// As if an archive of these files had been downloaded.
  void Download(const Files& files) {
    const TempFolder folder;
    WriteFiles(folder.path(), files);
    create_directories(downloaded.parent_path());
    fs::remove(downloaded);
    // Running inside the folder keeps the stored names relative. The shell's star skips names that
    // begin with a dot and needs at least one match, so `files` must hold a plain name at the top.
    Shell("cd " + folder.path().string() + " && /usr/bin/python3 -m zipfile -c " + downloaded.string() +
          " *");
  }
  // Leaves out cos_temp, where archives are staged, downloaded and unpacked, so that only the
  // player's files are compared.
  Files Save() const { return FilesIn(dataFolder, "cos_temp"); }
  void OpenDatabase() {
    KvDataConfig::Instance().saveType = KvDataSaveType::Sql;
    KvData::Open();
    AwaitDatabase();
  }
  // Also needed after UnZip, since the store is opened afresh. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  void AwaitDatabase() {
    ASSERT_TRUE(StepUntil([] { return SqlMgr::Instance().isInit(); }));
  }
};

TEST_F(SaveArchive, HoldsTheServiceFolderOrElseTheLooseFiles) {
  // With no service folder, just the files directly in the data folder are packed: "Setting" goes
  // in, "other/x" does not.
  WriteFiles(dataFolder, {{"Setting", "s"}, {"other/x", "x"}, {"cos_temp/put/waitzipfolder/stale", "x"}});
  ASSERT_TRUE(Zip());
  EXPECT_EQ(StagedFiles(), (Files{{"Setting", "s"}}));

  // Once the service folder exists, it alone is packed, with names relative to it, and "Setting"
  // stays out.
  WriteFiles(dataFolder / "zelvik", {{"a", "1"}, {"data/b", "2"}});
  ASSERT_TRUE(Zip());
  EXPECT_EQ(StagedFiles(), (Files{{"a", "1"}, {"data/b", "2"}}));
  const std::string own = relative(staged.parent_path(), dataFolder / "cos_temp").string() + "/";
  EXPECT_THAT(FilesIn(dataFolder / "cos_temp"),
              Each(testing::Key(AnyOf(StartsWith(own), "put/waitzipfolder/stale"))))
      << "only what the last archive's upload may need";

  // Here the service folder is named "other", so "other/x" is packed as "x".
  Boot();
  Cloud().Init(CosMgr::CosProjectName::other, "other", CosMgr::CosRegionType::CN);
  ASSERT_TRUE(Zip());
  EXPECT_EQ(StagedFiles(), (Files{{"x", "x"}}));
}

TEST_F(SaveArchive, WhatUploadsUnderWayAndEarlierVersionsLeftGoesAtTheStart) {
  WriteFiles(dataFolder / "cos_temp", {{"put/waitzipfolder/3/files/zelvik.data", "a copy"},
                                       {"put/waitzipfolder/3/putdata.zip", "packed"},
                                       {"putlog/waitzipfolder/4/putlog.zip", "packed"},
                                       {"testzip/5/zelvik.data", "tried"},
                                       {"putuser/6/zelvik.data", "a copy"},
                                       {"putuser/zelvik.data", "left by an earlier version"},
                                       {"get/user/7/zelvik.data", "downloaded"},
                                       {"get/zelvik.data", "left by an earlier version"},
                                       {"put/putdata.zip", "left by an earlier version"},
                                       {"putlog/putlog.zip", "left by an earlier version"},
                                       {"get/cosdata.zip", "downloaded"}});
  // Starting is enough to clear the work folders, numbered or not; the downloaded archive is what
  // stays.
  Boot();
  EXPECT_EQ(FilesIn(dataFolder / "cos_temp"), (Files{{"get/cosdata.zip", "downloaded"}}));
}

TEST_F(SaveArchive, HoldsNoFileThatALinkLeadsTo) {
  WriteFiles(temp.path(), {{"secret", "not the player's"}});
  WriteFiles(dataFolder / "zelvik", {{"a", "1"}});
  create_symlink(temp / "secret", dataFolder / "zelvik/secret");
  // This link leads to a folder that contains the data folder itself, so following it would lead
  // round in a circle. It is reported once, like the link to the file, which makes two messages.
  create_directory_symlink(temp.path(), dataFolder / "zelvik/all");
  ASSERT_TRUE(Zip());
  EXPECT_EQ(StagedFiles(), (Files{{"a", "1"}}));
  EXPECT_EQ(TimesLogged("is a link, and is not copied"), 2);
}

TEST_F(SaveArchive, OneByteOverTheLimitIsRefused) {
  // Noise does not shrink, so the archive grows with it byte for byte.
  const auto zipNoise = [&](std::size_t size) {
    std::string noise(size, '\0');
    // A generator with the default seed is made on each call, so every run packs the same bytes.
    std::ranges::generate(noise, std::mt19937());
    WriteFileAtomically(dataFolder / "zelvik/noise", noise);
    return Zip();
  };
  zipNoise(1'023'000);
  // The first archive measures the overhead. Were it 1,023,200 bytes, 800 would be left up to the
  // limit, and 1,023,800 bytes of noise would fill it exactly.
  const std::size_t fitting = 1'023'000 + 1'024'000 - file_size(staged);
  EXPECT_TRUE(zipNoise(fitting));
  ASSERT_EQ(file_size(staged), 1'024'000);
  EXPECT_FALSE(zipNoise(fitting + 1));
}

TEST_F(SaveArchive, TheMoveKeepsWhatTheArchiveDoesNotReplace) {
  const Files before{{"Setting", "mine"},
                     {"preferences.json", "{}"},
                     {"Backup/b", "b"},
                     {"zelvik/data/old", "o"},
                     {"zelvik/db/kept", "k"}};
  WriteFiles(dataFolder, before);
  Download({{"stale", "s"}});
  // Without the move the archive is merely unpacked into get/temp, and the save is untouched. What
  // is left there must not leak into the next restore, which is why "stale" is missing from the
  // result below.
  EXPECT_EQ(UnZip(false), "");
  EXPECT_EQ(Save(), before);
  EXPECT_EQ(FilesIn(dataFolder / "cos_temp/get/temp"), (Files{{"stale", "s"}}));

  // The archive is of the service folder, and each file goes back to where it was packed from.
  Download({{"data/new", "n"}, {"loose", "l"}});
  EXPECT_EQ(UnZip(true), "");
  // "zelvik/data" is replaced as a whole, so "old" goes, while "zelvik/db" stays because the
  // archive has no such folder. The Backup folder goes too.
  EXPECT_EQ(Save(), (Files{{"Setting", "mine"},
                           {"preferences.json", "{}"},
                           {"zelvik/data/new", "n"},
                           {"zelvik/db/kept", "k"},
                           {"zelvik/loose", "l"}}));
  EXPECT_FALSE(exists(dataFolder / "cos_temp/get/temp"));
}

TEST_F(SaveArchive, TheFileStoreGetsItsOwnFolderOrElseEverything) {
  KvDataConfig::Instance().fileSavePath = dataFolder / "kv";
  // The archive has a folder named like the store's, so its content alone is taken and "loose" is
  // ignored.
  Download({{"kv/gold", "5"}, {"loose", "l"}});
  EXPECT_EQ(UnZip(true), "");
  EXPECT_EQ(Save(), (Files{{"kv/gold", "5"}}));

  // With no "kv" folder inside, the whole archive goes into the store's folder.
  Download({{"gold", "6"}});
  EXPECT_EQ(UnZip(true), "");
  EXPECT_EQ(KvData::GetInt("gold"), 6);
  KvData::SetInt("gold", 7);
  EXPECT_EQ(Save(), (Files{{"kv/gold", "7"}}));
}

TEST_F(SaveArchive, AfterAFailureTheOldSaveIsWholeAndTheStoreWritesAgain) {
  OpenDatabase();
  KvData::SetInt("gold", 1);
  WriteFiles(dataFolder, {{"Setting", "mine"}, {"Backup/b", "b"}, {"zelvik/data/old", "o"}});
  // Lets the database write reach the disk before the files are recorded for comparison.
  Frames(2);
  const Files before = Save();

  // The last file cannot be put in place.
  Download({{"zelvik.data", "theirs"}, {"db/data.db", "d"}, {"data", "not a folder"}});
  EXPECT_THAT(UnZip(true), HasSubstr("is a folder"));
  EXPECT_EQ(Save(), before);
  EXPECT_FALSE(exists(dataFolder / FileReplacement::kWorkFolder));

  // Half an archive lacks the directory at its end, so this failure comes from unpacking, not from
  // the move.
  resize_file(downloaded, file_size(downloaded) / 2);
  EXPECT_NE(UnZip(true), "");
  EXPECT_EQ(Save(), before);
  EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("UnZipData=")));
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  AwaitDatabase();
  KvData::SetInt("gold", 2);
  // Reading the value after a new start proves that it reached the database file and not just
  // memory.
  Boot();
  OpenDatabase();
  EXPECT_EQ(KvData::GetInt("gold"), 2);
}

TEST_F(SaveArchive, NothingWritesOldStateOverWhatWasRestored) {
  OpenDatabase();
  KvData::SetInt("gold", 1);
  UserData::GetData().AddTotalTime(100);
  Frames(2);
  // Copies the files at gold 1 and 100 seconds of play; the changes that follow are what a restore
  // must discard.
  Files archive = FilesIn(dataFolder / "zelvik");
  KvData::SetInt("gold", 2);
  UserData::GetData().AddTotalTime(900);

  KvDataConfig::Instance().fileSavePath = dataFolder / "zelvik";
  Download(archive);
  EXPECT_EQ(UnZip(true), "");
  AwaitDatabase();
  EXPECT_EQ(KvData::GetInt("gold"), 1);
  UserData::GetData().AddTotalTime(5);
  // 100 restored plus 5. Had the old total stayed in memory, 1005 would have been written.
  EXPECT_EQ(UserData::ParseData()->gameTotalTime, 105);

  // An archive of the loose files, when the service folder is not there to be packed.
  Boot();
  Cloud().Init(CosMgr::CosProjectName::other, "missing", CosMgr::CosRegionType::CN);
  // The 9 must give way to the archive's 3, though the game has already set it in this run.
  Preferences::SetInt("Mission", 9);
  Download({{"preferences.json", R"({"Mission":3})"}, {"Setting", "restored"}});
  EXPECT_EQ(UnZip(true), "");
  EXPECT_EQ(Preferences::GetInt("Mission"), 3);
  // After the restore this write has no effect on the file, so the game cannot replace a restored
  // file with its old state.
  WriteFileAtomically(dataFolder / "Setting", "what the game still holds");
  EXPECT_EQ(ReadWholeFile(dataFolder / "Setting"), "restored");
}

}  // namespace
