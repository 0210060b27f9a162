/*
 * Drives the backup store from its two pop-ups, and from direct ArchiveUtil calls, down to the zip
 * files in the data folder, and checks what a restore, a refusal or a failure leaves behind. One
 * fixture runs the whole game: it makes a backup, plays on, and lets a test tell the two states
 * apart after a restart. The other runs without the game and can swap the Java class behind
 * ArchiveUtil for a scripted or recording object. Backups and restores finish on later frames, so
 * a test steps until an effect shows before it checks anything else. Lists come newest first, so
 * index 0 is the latest backup.
 */
#include "cloud_test.h"
#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "core/store/kv_data.h"
#include "core/user/user_data.h"
#include "game/data/game_data_manager.h"
#include "sdk/cloud/backup/pop_archiv_list.h"
#include "sdk/cloud/backup/pop_archiv_name.h"
#include "sdk/overlay/overlay.h"
#include "support/game_test.h"
#include "support/native_calls.h"
#include "support/shell.h"

namespace {

using namespace Z_SDK;
using namespace testing;
namespace fs = std::filesystem;
namespace Game = Brisel1::GameDataManager;

// A list that is absent, as without permission, reads as an empty one here. A test that must tell
// the two apart calls GetArchivList itself.
std::vector<ArchiveDataInfo> Backups() {
  return ArchiveUtil::GetArchivList().value_or(std::vector<ArchiveDataInfo>());
}

auto Named(Matcher<std::string> name) { return testing::Field(&ArchiveDataInfo::FileName, name); }

// The backup holds 7 gold and no "Later"; the running game ends up with 50 gold, "Later" set and
// at least 9000 seconds of play. Whichever values a test reads after a restart therefore show
// which state it got.
class BackupInGame : public GameTest {
 protected:
  /// Plays the tutorial, makes the backup "early" through the pop-up, and plays on.
  BackupInGame() {
    Play("mission 1\nexpect shown Guide\ntap Order\nselect BagM1Item2\ntap Man\nexpect success\nrestart");
    Game::SetGold(7);
    Pop_ArchivName::Open();
    Play("tap EnterName\ntype early\nexpect fits\ntap Panel/Save");
    // The gold may change only after the backup is listed, or the later state could end up in it.
    // EXPECT is used because ASSERT cannot return from a constructor.
    EXPECT_TRUE(StepUntil([] { return !Backups().empty(); }));
    Game::SetGold(50);
    Game::SaveSetting("Later", "1");
    UserData::GetData().AddTotalTime(9000);
  }

  void TapRestore() {
    Pop_ArchivList::Open();
    Play("wait 0.1\nexpect fits\ntap Restore");
  }
};

TEST_F(BackupInGame, AfterARestoreAndARestartTheEarlierProgressIsBack) {
  // This file is newer than the backup, so a restore has to remove it, not merely write over what
  // the backup holds.
  WriteFileAtomically(dataFolder / "zelvik/data/later", "x");
  engine::Action exit;
  // The hook receives the action that ends the game, and the test keeps it. The game thus runs on
  // with its old state in memory after the files were replaced.
  ArchiveUtil::hooks().OnRecoverAfterCall = [&](engine::Action action) { exit = std::move(action); };
  TapRestore();
  ASSERT_TRUE(StepUntil([&] { return exit != nullptr; }));
  EXPECT_FALSE(Authentication_Flow::GetChildByName("Pop_ArchivList"));

  // All of these still hold the later state.
  Game::SetGold(51);
  Game::SaveSetting("Later", "2");
  UserData::GetData().AddTotalTime(1);
  EXPECT_FALSE(app->IsQuitting());
  exit();
  EXPECT_TRUE(app->IsQuitting());

  // Had any of the writes made before the exit reached the disk, gold would be 51 and "Later"
  // would exist.
  Play("restart\nexpect setting Mission1Finsh");
  EXPECT_EQ(Game::Gold(), 7);
  EXPECT_FALSE(Game::GetSetttingData("Later", false));
  EXPECT_LT(UserData::GetData().gameTotalTime, 9000);
  EXPECT_FALSE(exists(dataFolder / "zelvik/data"));
  EXPECT_THAT(Backups(), ElementsAre(Named("early")));

  // The restored save must accept writes again after the restart.
  Game::SetGold(8);
  Play("restart");
  EXPECT_EQ(Game::Gold(), 8);
}

TEST_F(BackupInGame, ATruncatedBackupLosesNothing) {
  const fs::path backup = Backups().at(0).FullName;
  // A zip ends with its directory and a closing record of at least 22 bytes, so cutting 30 bytes
  // leaves an archive that cannot be opened properly.
  resize_file(backup, file_size(backup) - 30);
  KvDataConfig::Instance().fileSavePath = dataFolder / "zelvik/data";
  KvData::SetInt("before", 1);

  TapRestore();
  // A store left on NotSave would lose the "after" written below, so the failed restore must have
  // switched saving back on first.
  ASSERT_TRUE(StepUntil([] { return KvDataConfig::Instance().saveType != KvDataSaveType::NotSave; }));
  Play("expect error 解压错误\nexpect error 存档解压失败!");
  EXPECT_FALSE(app->IsQuitting());
  KvData::SetInt("after", 2);
  Game::SetGold(Game::Gold() + 1);

  Play("restart\nexpect setting Later");
  // The 50 gold of the running game plus the 1 added after the failure: saving went on as before.
  EXPECT_EQ(Game::Gold(), 51);
  EXPECT_GE(UserData::GetData().gameTotalTime, 9000);
  EXPECT_EQ(FilesIn(dataFolder / "zelvik/data"), (Files{{"before", "1"}, {"after", "2"}}));
}

TEST_F(BackupInGame, ABackupThatWouldUnpackToTooMuchIsRefusedAndLosesNothing) {
  Play(R"(config {"Archives": {"maxUnpackedBytes": 1000}})");
  TapRestore();
  Play("expect error would unpack to more than the 1000 bytes allowed\nexpect error 存档解压失败!");
  EXPECT_FALSE(app->IsQuitting());
  EXPECT_FALSE(exists(dataFolder / "zip/restoring"));

  Play("restart\nexpect setting Later");
  EXPECT_EQ(Game::Gold(), 50);
}

TEST_F(BackupInGame, TheQuickNameTellsThePlayTimeAndADeletedRowGoesAtOnce) {
  // Times in the list are whole seconds, so the pause gives the new backup a later one than
  // "early" and a certain place before it.
  Play("wait 2");
  Pop_ArchivName::Open();
  Play("tap QuickName\nexpect fits\ntap Panel/Save");
  ASSERT_TRUE(StepUntil([] { return Backups().size() == 2; }));
  // 9000 seconds are 2 hours 30 minutes. The tutorial and the pause add a little, so the match
  // stops at the first digit of the minutes.
  EXPECT_THAT(Backups(), ElementsAre(Named(StartsWith("总游戏时长_2时3")), Named("early")));

  Pop_ArchivList::Open();
  // The second tap finds a different row, since the first one's row has already gone.
  Play("wait 0.1\ntap Delete\nwait 0.1\ntap Delete\nexpect shown NoBackups");
  EXPECT_THAT(FilesIn(dataFolder / "backups"), IsEmpty());
}

class Backup : public SdkTest {
 protected:
  // Waits for the count to grow, not for the name, because the store may change the name. The
  // second's pause afterwards keeps the order of successive backups certain.
  void Make(const std::string& name) {
    const std::size_t count = Backups().size();
    ArchiveUtil::BakArchiv(name);
    ASSERT_TRUE(StepUntil([&] { return Backups().size() > count; }));
    Wait(1s);
  }
  /// Puts a class in the store's place that has the permission and gives this list.
  void ScriptStore(const std::string& list, bool permitted = true) {
    // The lambdas capture by value because the registered object outlives this call. Its init
    // fails on purpose, so each test that uses it also shows that later calls still work.
    Bridge::Register(ArchiveUtil::javaClass,
                     NativeObject::Make({
                         {"init", [](const NativeArgs&) -> NativeValue { throw NativeError(" broke"); }},
                         {"CheckPermissions", [=](const NativeArgs&) { return permitted; }},
                         {"GetArchivList", [=](const NativeArgs&) { return list; }},
                     }));
  }
};

TEST_F(Backup, NamesStayInTheFolderAndOutOfTheListsSyntax) {
  GetServerTime::DataStandardTime();
  Make("");
  // Slashes, backslashes and line breaks become underscores, and so do the comma and the hash,
  // which separate entries and times in the store's list: "a,b#c" turns into "a_b_c". An empty
  // name is replaced by the time.
  for (const char* name : {"../../up", "a,b#c", "/etc\\x\n"}) Make(name);
  EXPECT_THAT(Backups(),
              ElementsAre(Named("_etc_x_"), Named("a_b_c"), Named(".._.._up"), Named("2025-06-04-12-00-00")));
  // Looks everywhere but in the backup folder, so it catches a name that climbed out as well as a
  // zip left over from packing.
  EXPECT_THAT(FilesIn(temp.path(), "data/backups"), Not(Contains(testing::Key(EndsWith(".zip")))));
}

TEST_F(Backup, HoldsWhatTheHookSavedButNoOtherBackupsAndARestoreEndsTheGame) {
  WriteFiles(dataFolder,
             {{"zip/x", "x"}, {"anythink_template/x", "x"}, {"internal/x", "x"}, {".Setting.new", "x"}});
  Make("first");
  ArchiveUtil::hooks().OnSaveBeforCall = [&] { WriteFiles(dataFolder, {{"zelvik/saved", "s"}}); };
  Make("second");
  // The hook ran before packing, so its file is in. The listing is complete, so neither the four
  // files written above nor the first backup is.
  EXPECT_EQ(Shell("unzip -Z1 " + Backups().at(0).FullName), "zelvik/saved\n");

  // The first holds nothing at all, which is no reason to wipe the save.
  ArchiveUtil::RecoverArchiv(Backups().at(1).FullName);
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("存档解压失败!") > 0; }));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_TRUE(exists(dataFolder / "zelvik/saved"));

  ArchiveUtil::RecoverArchiv(Backups().at(0).FullName);
  // With no hook set for the exit, the restore ends the game itself.
  EXPECT_TRUE(StepUntil([&] { return app->IsQuitting(); }));
}

TEST_F(Backup, AFailedZipIsNotHandedOn) {
  std::vector<std::string> calls;
  Bridge::Register(ArchiveUtil::javaClass,
                   RecordingObject(calls, {"init", "CheckPermissions", "BakArchiv"}, true));
  // A plain file named "zip" stops the folder for packing from being made, so the zip step fails.
  WriteFiles(dataFolder, {{"zip", "a file in the folder's place"}});
  ArchiveUtil::BakArchiv("x");
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("存档备份失败!") > 0; }));
  EXPECT_THAT(calls, ElementsAre("init('')", "CheckPermissions()"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Backup, TheStoreDeletesNothingButBackups) {
  WriteFiles(dataFolder, {{"Setting", "s"}});
  ArchiveUtil::DelArchiv(dataFolder / "backups/../Setting");
  EXPECT_TRUE(exists(dataFolder / "Setting"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a backup")));
}

TEST_F(Backup, TheStoreTakesInAndGivesBackOnlyZipsRightInItsFolders) {
  Make("kept");
  const fs::path kept = Backups().at(0).FullName;
  fs::copy_file(kept, temp.path() / "outside.zip");
  fs::copy_file(kept, dataFolder / "zip/new.zip");
  fs::create_symlink(temp.path() / "outside.zip", dataFolder / "backups/link.zip");
  WriteFiles(dataFolder, {{"Setting.zip", "s"}, {"backups/notes", "n"}});
  // Calls the store directly, without ArchiveUtil in between, so the refusals must come from the
  // store's own checks.
  const NativeObjectPtr store = Bridge::GetClass(ArchiveUtil::javaClass);
  // Most of these are genuine zips, so only their place or kind can be the reason for refusal. In
  // the last two the length 10 counts "notes", the zero byte and ".zip": the string ends like a
  // backup, yet the system would open "notes".
  const std::vector<std::pair<const char*, fs::path>> refused = {
      {"BakArchiv", temp.path() / "outside.zip"},
      {"BakArchiv", dataFolder / "zip/../Setting.zip"},
      {"BakArchiv", dataFolder / "zip"},
      {"BakArchiv", kept},
      {"DelArchiv", dataFolder / "backups/notes"},
      {"DelArchiv", dataFolder / "backups/link.zip"},
      {"RecoverArchiv", temp.path() / "outside.zip"},
      {"RecoverArchiv", dataFolder / "backups/link.zip"},
      // The file system reads a name only up to its first zero byte.
      {"DelArchiv", dataFolder / "backups" / std::string("notes\0.zip", 10)},
      {"RecoverArchiv", dataFolder / "backups" / std::string("notes\0.zip", 10)},
  };
  for (const auto& [method, path] : refused) {
    EXPECT_THROW(store->Call(method, {path.string()}), NativeError) << method << " " << path;
  }
  EXPECT_THAT(FilesIn(temp.path()),
              IsSupersetOf({testing::Key("outside.zip"), testing::Key("data/Setting.zip"),
                            testing::Key("data/zip/new.zip"), testing::Key("data/backups/notes"),
                            testing::Key("data/backups/kept.zip")}));
  // FilesIn follows a link to its target, so the link itself needs its own check.
  EXPECT_TRUE(is_symlink(dataFolder / "backups/link.zip"));
}

TEST_F(Backup, APathThatTheStoreRefusesIsNotRestored) {
  WriteFiles(dataFolder, {{"zelvik/saved", "s"}});
  Make("kept");
  fs::copy_file(Backups().at(0).FullName, temp.path() / "outside.zip");
  WriteFiles(dataFolder, {{"zelvik/later", "l"}});
  engine::Action exit;
  ArchiveUtil::hooks().OnRecoverAfterCall = [&](engine::Action action) { exit = std::move(action); };
  ArchiveUtil::RecoverArchiv((temp.path() / "outside.zip").string());
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("存档解压失败!") > 0; }));
  // Gives a restore that wrongly went on time to show itself before the checks that nothing
  // happened.
  Wait(1s);
  EXPECT_FALSE(exit);
  EXPECT_TRUE(exists(dataFolder / "zelvik/later"));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is not a backup")));

  // The store is not held up by the refusal.
  ArchiveUtil::RecoverArchiv(Backups().at(0).FullName);
  EXPECT_TRUE(StepUntil([&] { return exit != nullptr; }));
}

TEST_F(Backup, TheListIsNewestFirstWithoutBrokenEntriesEvenAfterAFailedInit) {
  // Entries are split at commas, each a path, a hash and a time in seconds. "broken.zip" has no
  // time and "a#b.zip" has one hash too many, so both are dropped; x.zip at 1709647629 comes
  // before y.zip at 1709647000.
  ScriptStore("/s/y.zip#1709647000,/s/broken.zip,/s/x.zip#1709647629,/s/a#b.zip#1709647630");
  const std::string local = Tools::GetDateTime(1709647629, true).ToString("yyyy-MM-dd HH:mm:ss");
  EXPECT_THAT(Backups(), ElementsAre(FieldsAre("x", local, "/s/x.zip"), Named("y")));
  EXPECT_THAT(TakeErrors(), ElementsAre("com.zelvik.archive.UserFile broke"));
}

TEST_F(Backup, WithoutPermissionNothingOpensAndOffAndroidTheListIsEmpty) {
  ScriptStore("/s/x.zip#1709647629", /*permitted=*/false);
  Pop_ArchivName::Open();
  Pop_ArchivList::Open();
  ArchiveUtil::BakArchiv("x");
  EXPECT_FALSE(Authentication_Flow::isInit());
  // Without permission there is no list at all, as opposed to an empty one.
  EXPECT_FALSE(ArchiveUtil::GetArchivList());
  TakeErrors();

  // Off Android the list pop-up does open, with no rows, and a backup request does not even create
  // the folder for packing.
  host.deviceInfo.platform = RuntimePlatform::Linux;
  Pop_ArchivList::Open();
  ArchiveUtil::BakArchiv("x");
  Frames(2);
  EXPECT_THAT(
      Authentication_Flow::GetChildByName("Pop_ArchivList")->GetComponentsInChildren<Pop_ArchivListItem>(),
      IsEmpty());
  EXPECT_FALSE(exists(dataFolder / "zip"));
}

}  // namespace
