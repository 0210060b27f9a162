/*
 * Checks how the user record is kept in memory and in one encrypted file. Setters on the object
 * from GetData save by themselves, so tests change a field and then look at the file, decrypting
 * it with the openssl tool to be independent of the code under test. Restart stands for a new run
 * of the game, and GetData(true) rereads the file within a run.
 */
#include "core/user/user_data.h"

#include "core/crypto/digest.h"
#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/shell.h"

namespace Zelvik {
namespace {

namespace fs = std::filesystem;

class UserDataTest : public AppTest {
 protected:
  // The key has the 16 characters that AES-128 needs.
  UserDataTest() { RestartWithSettings(R"({"UserRecord": {"key": "0123456789abcdeF"}})"); }

  std::string DecryptedByOpenSsl() const {
    // openssl takes the key as hex digits, and -a -A makes it read Base64 on a single line.
    return Shell("openssl enc -d -aes-128-ecb -a -A -K " + ToHex("0123456789abcdeF") + " -in " +
                 file.string());
  }

  const fs::path file = dataFolder / "zelvik/zelvik.data";
};

TEST_F(UserDataTest, TheFileIsEncryptedJsonWithItsKeysInOrder) {
  UserData& user = UserData::GetData();
  // Adding zero or less, or setting the value already held, is no change and must not create the
  // file.
  user.AddTotalTime(0);
  user.AddTotalTime(-5);
  user.SetInstallTime(0);
  EXPECT_FALSE(fs::exists(file));

  user.AddStartCount();
  user.SetIDName("张三");
  user.AddTotalTime(5);
  user.AddAdRewardCount();
  EXPECT_EQ(DecryptedByOpenSsl(),
            R"({"tkId":null,"idName":"张三","idNumber":null,"authID":null,"gameTotalTime":5,"startCount":1,)"
            R"("installTime":0,"deviceID":null,"pgsid":null,"dvinfo":null,"adInterCount":0,)"
            R"("adShowRewardCount":1,"adRewardCompleteCount":0})");
}

TEST_F(UserDataTest, SomeFieldsKeepTheirFirstValueAcrossRuns) {
  // The second run finds 50 in place, and dvinfo alone accepts 100. The record is fetched anew in
  // each run, because the restart may end the old one.
  for (const int run : {50, 100}) {
    UserData& user = UserData::GetData();
    user.SetInstallTime(run);
    user.SetPGSID(std::to_string(run));
    user.SetDeviceID(std::to_string(run));
    user.SetDvinfo(std::to_string(run));
    Restart();
  }
  const UserData& user = UserData::GetData();
  EXPECT_EQ(std::tie(user.installTime, user.pgsid, user.deviceID, user.dvinfo),
            std::make_tuple(50, "50", "50", "100"));
}

TEST_F(UserDataTest, AReloadReadsPlainJsonAndTheNextSaveEncryptsIt) {
  const UserData& stale = UserData::GetData();
  WriteFileAtomically(file, R"({"startCount":7,"unknown":true})");
  UserData::GetData(true).AddStartCount();
  // The reload hands out another object and leaves the earlier one as it was, so code that holds a
  // reference must call GetData again to see 7 + 1 = 8.
  EXPECT_EQ(stale.startCount, 0);
  EXPECT_THAT(DecryptedByOpenSsl(), testing::HasSubstr(R"("startCount":8,)"));
}

TEST_F(UserDataTest, AnUnreadableRecordIsKeptAndAFreshOneTakesItsPlace) {
  // Each text fails at another stage: decoding, decrypting (AAAA is 3 bytes, less than one block),
  // parsing, the type of a field, and the key.
  const std::vector<std::string> damaged = {
      "not Base64!", "AAAA", R"({"startCount":)", R"({"startCount":"many"})",
      UserData::AesEncrypt_ECB(R"({"startCount":7})", "another key 1234")};
  for (const std::string& text : damaged) {
    WriteFileAtomically(file, text);
    UserData::GetData(true).AddStartCount();
    EXPECT_EQ(UserData::GetData(true).startCount, 1) << text;
  }
  // The damaged records lie beside the file under names of their own. Five rounds must leave five
  // of them, so a later one may not overwrite an earlier one.
  std::vector<std::string> kept;
  for (const fs::path& entry : fs::directory_iterator(file.parent_path())) {
    if (entry != file) kept.push_back(ReadWholeFile(entry));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(UserDataTest, WithoutAKeyNothingIsWrittenInTheClear) {
  RestartWithSettings(R"({"UserRecord": {"key": ""}})");
  UserData::GetData().SetIDNumber("110101199003070000");
  // The value still holds in memory for this run.
  EXPECT_EQ(UserData::GetData().idNumber, "110101199003070000");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("not saved")));
}

}  // namespace
}  // namespace Zelvik
