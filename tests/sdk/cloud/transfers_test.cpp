/*
 * Drives saves, bug reports, logs and the user record through the cloud layer against a
 * development server, which keeps uploads as files in a folder. A test stages local files, starts
 * a transfer, and then compares that folder, the local files and the collected errors and reports
 * with what it expects. Answers arrive through callbacks, so a test has to wait with Await or
 * StepUntil before it looks at a result. Failures are staged either by giving a server path a
 * fixed reply or by connecting again with other settings.
 */
#include <fstream>

#include "cloud_test.h"
#include "core/clock/get_server_time.h"
#include "core/json/json_util.h"
#include "core/tools/device_tools.h"
#include "core/user/user_data.h"
#include "engine/storage/preferences.h"
#include "sdk/cloud/cos_token.h"
#include "sdk/cloud/cos_transfers.h"
#include "sdk/cloud/cos_xml_factory.h"
#include "sdk/overlay/overlay.h"
#include "support/dev_server.h"
#include "support/identity_reader.h"
#include "support/shell.h"

namespace {

using namespace Z_SDK;
using namespace testing;
using HeadType = CosHeadRet::HeadRetType;

// With the id, secret and time range fixed, the signature is reproducible down to the last digit.
// The headers go in with host first and must be listed as content-length;host, sorted by name. The
// one time range serves as both q-sign-time and q-key-time.
TEST(CosCredential, SignsAsTheObjectStoreExpects) {
  const CosCredential credential{"ID", "example-secret", "1700000000;1700001800"};
  EXPECT_EQ(
      credential.Sign("PUT", "/bugdata/d7_20240305140709.zip",
                      {{"host", "bugs-1250000000.cos.ap-hongkong.example.com"}, {"content-length", "13"}}),
      "q-sign-algorithm=sha1&q-ak=ID&q-sign-time=1700000000;1700001800&q-key-time=1700000000;1700001800"
      "&q-header-list=content-length;host&q-url-param-list="
      "&q-signature=c45a8bf550a8b2c25e5981793a66f07ad9ea4b3b");
}

class Transfers : public CloudTest {
 protected:
  // Members are built before the constructor's body runs, so the server exists by the time its
  // settings are read here.
  Transfers() { Connect(server.Settings()); }

  // The keys are paths below the objects folder and start with the bucket, as in
  // saves-cn-1250000000/other/data/...
  Files Objects() const { return FilesIn(server.folder() / "objects"); }
  // The path works as a prefix: "/other/" also covers the objects below it. A later fault for the
  // same path takes the place of the earlier one.
  void Fault(const std::string& path, const Json& reply) {
    server.Configure(Json{{"faults", {{path, reply}}}}.dump());
  }
  static bool IsLoading() { return Authentication_Flow::GetChildByName("ZVLoading"); }

  DevServer server{{"cloud"}};
};

TEST_F(Transfers, ASaveGoesUpAndComesBackIdentical) {
  // A name with a non-ASCII letter, a space, a plus and a question mark goes wrong if any step of
  // building the URL or the signature escapes it differently. The stored key must hold it
  // unescaped.
  const std::string user = "王 +1?";
  // The explicit length of 4 is needed because the text starts with a zero byte, at which a plain
  // C string would end.
  const Files save{{"level", std::string("\0\xff\n7", 4)}, {"deep/bag", "plank"}};
  WriteFiles(dataFolder / "zelvik/data", save);
  // Neither the credential nor the signature may go by the device's clock.
  host.SetWallClock(std::chrono::system_clock::now() + 24h);

  // Nothing has been uploaded yet. A missing object is an answer of its own, NoData with code 0,
  // which callers can tell from an Error although IsSuc is false for both.
  const CosHeadRet absent = Head(user);
  EXPECT_EQ(absent.Type(), HeadType::NoData);
  EXPECT_EQ(absent.code, 0);
  EXPECT_FALSE(absent.IsSuc());

  ASSERT_TRUE(Zip());
  ASSERT_TRUE(Put(user).ok);
  EXPECT_EQ(Objects(),
            (Files{{"saves-cn-1250000000/other/data/" + user + "/clouddata.zip", ReadWholeFile(staged)}}));
  EXPECT_TRUE(Head(user).IsSuc());

  // One file is changed and one added, so the final comparison holds only if unpacking replaces
  // the whole folder: "later" has to disappear, not just "level" go back.
  WriteFiles(dataFolder / "zelvik/data", {{"level", "8"}, {"later", "x"}});
  ASSERT_TRUE(Get(user).ok);
  EXPECT_EQ(ReadWholeFile(downloaded), ReadWholeFile(staged));
  EXPECT_EQ(UnZip(true), "");
  EXPECT_EQ(FilesIn(dataFolder / "zelvik/data"), save);

  EXPECT_FALSE(IsLoading());
  EXPECT_THAT(TakeReports(), IsEmpty());
  // Counts cannot be negative, so a sum of zero means that none of the three secrets reached the
  // log.
  EXPECT_EQ(TimesLogged("secret-") + TimesLogged("token-") + TimesLogged("ExampleCloudKey1"), 0);
}

TEST_F(Transfers, BugDataAndLogsAreStampedAndTheLinkNamesTheBucket) {
  GetServerTime::DataStandardTime();
  UserData::GetData().SetDeviceID("d7");
  WriteFiles(dataFolder / "zelvik/CrashLog", {{"crash.txt", "boom"}});
  ASSERT_TRUE(Zip());
  ASSERT_TRUE(Zip(/*isLog=*/true));

  // The bug report takes the save archive, while the log upload below takes the one zipped with
  // isLog.
  const Answer bug = Await([&](auto done) { Cloud().PutBugData(Archive(), done); });
  EXPECT_TRUE(bug.ok);
  EXPECT_THAT(
      bug.url,
      MatchesRegex("https://bugs-1250000000.cos.ap-hongkong.example.com/bugdata/d7_2025[0-9]{10}.zip"));
  EXPECT_TRUE(Await([&](auto done) { Cloud().PutLogData("u1", Archive(true), done); }).ok);

  // Objects are sorted by path, so the bugs bucket comes before the saves bucket. The first key is
  // the bucket plus the part of the returned link from "/bugdata" on, which ties the link to the
  // object really stored.
  ASSERT_THAT(
      Objects(),
      ElementsAre(Pair("bugs-1250000000" + bug.url.substr(bug.url.find("/bugdata")), ReadWholeFile(staged)),
                  testing::Key(MatchesRegex("saves-cn-1250000000/other/crashlog/u1/logdata[0-9]{14}.zip"))));
  // The last object in sorted order is the log archive. It holds a single file, so printing its
  // contents gives exactly "boom".
  EXPECT_EQ(Shell("unzip -p " + (server.folder() / "objects" / Objects().rbegin()->first).string()), "boom");
}

// A stamp names a second, and a later upload under a key in use would take the place of an earlier one.
TEST_F(Transfers, ArchivesSentInOneSecondEachHaveAnObjectOfTheirOwn) {
  UserData::GetData().SetDeviceID("d7");
  WriteFiles(dataFolder / "zelvik/CrashLog", {{"crash.txt", "boom"}});
  std::map<std::string, std::string> sent;  // object by content
  // The six uploads are started without waiting in between, so that their stamps can fall within
  // the same second.
  for (const bool isLog : {false, true}) {
    for (const char* content : {"first", "second", "third"}) {
      const auto archive = std::make_shared<const CosZipUtil::Staging>(isLog);
      WriteFileAtomically(archive->File(), content + std::string(isLog ? " log" : ""));
      // The callback runs after this pass of the loop has ended, so it carries its own copy of the
      // content. Only sent, which outlives the loop, is captured by reference.
      const auto done = [&, content = ReadWholeFile(archive->File())](const CosRet& ret) {
        // Skipping the 5 characters of ".com/" leaves the object's key, such as bugdata/x.zip. A
        // failed upload is entered too, so the wait for six entries still ends and the comparison
        // shows the failure.
        sent[content] =
            ret.putFullUrl.empty() ? "failed" : ret.putFullUrl.substr(ret.putFullUrl.find(".com/") + 5);
      };
      isLog ? Cloud().PutLogData("u1", archive, done) : Cloud().PutBugData(archive, done);
    }
  }
  ASSERT_TRUE(StepUntil([&] { return sent.size() == 6; }));
  Files expected;
  for (const auto& [content, object] : sent) {
    const bool isLog = content.ends_with(" log");
    expected[(isLog ? "saves-cn-1250000000/" : "bugs-1250000000/") + object] = content;
  }
  EXPECT_EQ(Objects(), expected);
}

TEST_F(Transfers, TheUserRecordIsKeptInChinaAndComesBackAsTheCurrentOne) {
  Connect(server.Settings(R"({"BuildSet": {"channelName": "GooglePlay"}})"));
  // The fixture has already connected, so this Init comes second. It must change neither the
  // region to China nor the data path to "elsewhere".
  Cloud().Init(CosMgr::CosProjectName::other, "elsewhere", CosMgr::CosRegionType::CN);
  EXPECT_EQ(Cloud().cosArgsConfig()->region, "ap-hongkong");
  EXPECT_EQ(Cloud().cosArgsConfig()->dataPath, dataFolder / "zelvik");

  Cloud().PutUser();  // there is no record file yet
  // PutUser takes no callback, so its success has to be read from the log.
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("上传数据成功") > 0; }));
  EXPECT_THAT(Objects(), ElementsAre(testing::Key("saves-cn-1250000000/user/" + Tools::GetTkID() + ".txt")));
  // The record was stored in the China bucket, but HeadUser asks the bucket of the configured Hong
  // Kong region and so finds nothing there.
  EXPECT_FALSE(Await([](auto done) { Cloud().HeadUser(done); }).ok);
  EXPECT_EQ(server.Requests("/user").back()["host"], "saves-hk-1250000000.cos.ap-hongkong.example.com");

  // Once the time is trusted, no source is asked.
  GetServerTime::SetGetTime(std::time(nullptr));
  Fault("/time_json.php", {{"status", 500}});
  // The local id now differs from the uploaded one, so the check at the end can tell which record
  // is current. If a stale copy stayed in memory, adding play time would bring "later" back.
  UserData::GetData().SetTkId("later");
  EXPECT_TRUE(Await([](auto done) { Cloud().GetUser(done); }).ok);
  UserData::GetData().AddTotalTime(5);
  EXPECT_EQ(UserData::ParseData()->tkId, Tools::GetTkID());
}

TEST_F(Transfers, AnUnreadableUserRecordDoesNotReplaceTheLocalOne) {
  UserData::GetData().SetTkId("mine");
  // An empty body, a body that is no record, and a proper record encrypted with a different key.
  // The status is 200 for all three, so the refusal has to come from reading the content, not from
  // the transfer.
  for (const std::string& body : {std::string(), std::string("<html>"),
                                  UserData::AesEncrypt_ECB(R"({"tkId":"theirs"})", "AnotherRecordKey")}) {
    SCOPED_TRACE(body);
    Fault("/user/", {{"status", 200}, {"body", body}});
    EXPECT_THAT(Await([](auto done) { Cloud().GetUser(done); }),
                FieldsAre(false, -1, HasSubstr("unreadable"), ""));
    // Reloading passes over the copy in memory, so this shows that the file was left alone as
    // well.
    EXPECT_EQ(UserData::GetData(/*reload=*/true).tkId, "mine");
  }
  EXPECT_THAT(FilesIn(dataFolder / "cos_temp"), IsEmpty()) << "what did not read goes";
}

TEST_F(Transfers, AFailedDownloadLeavesTheLocalFileAsItWas) {
  // The message is escaped as XML requires; the expected reports hold "a & b", so it must be
  // decoded on the way.
  const auto error = [](const std::string& code) {
    return Json{{"status", 403},
                {"body", "<Error><Code>" + code + "</Code><Message>a &amp; b</Message></Error>"}};
  };
  // The store's own code is passed on when it is a number other than zero, as with "77". Otherwise
  // the HTTP status stands in, so "AccessDenied" and "0" both give 403. A body that ends after 4
  // of 999 promised bytes is a network error, and a 300 fails without a report.
  const struct {
    Json reply;
    int code;
    std::string report;
  } cases[] = {
      {error("AccessDenied"), 403, "CosGet=code:AccessDenied  msg:a & b"},
      {error("77"), 77, "CosGet=code:77  msg:a & b"},
      {error("0"), 403, "CosGet=code:0  msg:a & b"},
      {{{"status", 502}, {"body", "<html>"}}, 502, "CosGet=code:  msg:HTTP status 502"},
      {{{"body", "half"}, {"headers", {{"Content-Length", 999}}}},
       CosClientException::NetworkError,
       "CosGet=code:20003"},
      {{{"status", 300}, {"body", "choose"}}, 300, ""},
  };
  WriteFileAtomically(downloaded, "old");
  for (const auto& [reply, code, report] : cases) {
    SCOPED_TRACE(reply.dump());
    Fault("/other/", reply);
    const Answer answer = Get();
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, code);
    // The comparison covers the whole folder, so a partial download left beside the old file would
    // fail it too.
    EXPECT_EQ(FilesIn(downloaded.parent_path()), (Files{{"cosdata.zip", "old"}}));
    const std::vector<std::string> reports = TakeReports();
    // The size is compared with a bool: one report where a text is expected, none where it is
    // empty. The check on the next line passes by itself when there are no reports.
    EXPECT_EQ(reports.size(), !report.empty());
    EXPECT_THAT(reports, Each(StartsWith(report)));
  }
}

TEST_F(Transfers, NoUploadNamesThePlayerAndTheDeviceKeepsWhoHeIs) {
  UserData& user = UserData::GetData();
  user.SetTkId("t9");
  user.SetIDName("张三");
  user.SetIDNumber("11010519491231002X");
  // Reads a record with the regular key and keeps only what tells who the player is. value()
  // throws if the record cannot be read, so an unreadable upload cannot pass as an unnamed one.
  const auto identity = [](const std::string& record) {
    const UserData read = JsonUtil::FromJson<UserData>(record, "", UserData::RecordKey()).value();
    return std::tuple(read.tkId, read.idName, read.idNumber);
  };
  const auto unnamed = std::tuple("t9", "", "");

  ASSERT_TRUE(Zip());
  ASSERT_TRUE(Put("t9").ok);
  EXPECT_EQ(identity(Shell("unzip -p " + staged.string() + " zelvik.data")), unnamed);
  Cloud().PutUser();
  const std::string object = "saves-cn-1250000000/user/" + Tools::GetTkID() + ".txt";
  ASSERT_TRUE(StepUntil([&] { return Objects().contains(object); }));
  EXPECT_EQ(identity(Objects().at(object)), unnamed);
  // The uploaded record has no name or number, yet both must still be there after it is fetched.
  // The download therefore has to keep them from the local record instead of replacing it
  // outright.
  EXPECT_TRUE(Await([](auto done) { Cloud().GetUser(done); }).ok);
  EXPECT_EQ(identity(ReadWholeFile(dataFolder / "zelvik/zelvik.data")),
            std::tuple("t9", "张三", "11010519491231002X"));

  // Without the service layer's folder the archive holds the data folder's own files.
  remove_all(dataFolder / "zelvik");
  Preferences::SetString("AuthenticationPi", "pi-of-zhang");
  Preferences::SetInt("Gold", 3);
  ASSERT_TRUE(Zip());
  const Json shared = Json::parse(Shell("unzip -p " + staged.string() + " preferences.json"));
  // Only the identity entry is dropped from the archive; the preference on the device keeps its
  // value, as the next check shows.
  EXPECT_EQ(shared, Json({{"Gold", 3}}));
  EXPECT_EQ(Preferences::GetString("AuthenticationPi"), "pi-of-zhang");
}

// Copies of the player's record as they come to lie in a save: set aside by the record code, left by earlier
// releases and kills, or copied by the player. None of their names says what they are.
TEST_F(Transfers, NoUploadReadsAsThePlayerWhateverTheRecordsAreCalled) {
  const std::string record = Identity::Record(UserData::RecordKey());
  std::string lastBlockSpoilt = record, notBase64 = record;
  // Swapping A and B guarantees a change while the text stays valid base64. In ECB mode a damaged
  // block does not affect the others, so the rest of the record can still be read with the key.
  lastBlockSpoilt[record.size() - 8] = record[record.size() - 8] == 'A' ? 'B' : 'A';
  // An exclamation mark is outside the base64 alphabet, so a strict decoder rejects the whole text
  // although the parts around it are intact.
  notBase64[record.size() / 2] = '!';
  Files copies{
      {"zelvik/zelvik.data", lastBlockSpoilt},
      {"zelvik/zelvik.data.damaged", notBase64},
      {"zelvik/zelvik.data.damaged3", Identity::Record(Identity::kEarlierKey)},
      {"zelvik/data/zelvik (copy).data", record},
      {"zelvik/data/half", record.substr(0, record.size() / 2)},
      {"zelvik/CrashLog/record.json", Identity::Record("").substr(0, 70)},
      {"zelvik/CrashLog/session.log", std::string("verified as ") + Identity::kName},
  };
  copies.merge(Identity::InJson());
  // Harmless files that resemble identity data: a long hex id in a log line, a byte order mark
  // before JSON, long words with digits, and JSON inside a string. They must be uploaded byte for
  // byte.
  const Files ordinary{
      {"CrashLog/crash.txt",
       "E 12:00:01 /data/user/0/com.zelvik.doorstep/files/zelvik/CrashLog/Mission12: "
       "device 5d41402abc4b2a76b9719d911017c592, OnUserDataSignError\n"},
      {"data/Setting", "\xEF\xBB\xBF{\"M1Trip\":1,\"BagM2Item5\":\"SetBagBagM2Item5\"}"},
      // The game's own keys are long words with numbers, and its tips keep JSON in a string.
      {"data/Collect", R"({"keys":["CollectM5","M6BatteryCarSpeedLimit"],"values":["1","0"]})"},
      {"data/GameTips", R"({"keys":["M1"],"values":["{\"shown\":[1,2],\"by\":\"caf\\u00e9\"}"]})"},
  };
  WriteFiles(dataFolder / "zelvik", ordinary);
  WriteFiles(dataFolder, copies);
  // What a kill leaves of a save, under the name that every save is written under first.
  std::ofstream(dataFolder / "zelvik/.zelvik.data.new") << record;
  // Added only after WriteFiles, since this file has just been written by hand; from here on it is
  // checked like the others.
  copies.emplace("zelvik/.zelvik.data.new", record);
  // Makes sure that the reader finds the player in each copy before anything is uploaded. Without
  // this, the later checks that it finds nothing would prove little.
  for (const auto& [name, content] : copies)
    EXPECT_THAT(Identity::ReadIn(dataFolder / name), SizeIs(Ge(1))) << name;
  Connect(server.Settings());
  Preferences::SetString("AuthenticationName", Identity::kName);
  UserData::GetData().SetTkId("t9");
  // The names ending in .damaged and .damaged3 are already taken, so the spoilt record has to go
  // to the free .damaged2 without overwriting either.
  ASSERT_TRUE(exists(dataFolder / "zelvik/zelvik.data.damaged2"))
      << "the record code sets a damaged one aside";
  UserData::GetData().SetIDNumber(Identity::kIdNumber);

  GetServerTime::DataStandardTime();
  ASSERT_TRUE(Zip());
  ASSERT_TRUE(Put("t9").ok);
  ASSERT_TRUE(Await([&](auto done) { Cloud().PutBugData(Archive(), done); }).ok);
  ASSERT_TRUE(Zip(/*isLog=*/true));
  ASSERT_TRUE(Await([&](auto done) { Cloud().PutLogData("t9", Archive(true), done); }).ok);
  Cloud().PutUser();
  // One success line for each upload: the save, the bug report, the log and the user record.
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("上传数据成功") == 4; }));
  EXPECT_TRUE(StepUntil([&] { return !exists(dataFolder / "cos_temp/putuser"); })) << "the copy goes";

  ASSERT_THAT(Objects(), SizeIs(4));
  for (const auto& [name, content] : Objects())
    EXPECT_THAT(Identity::ReadIn(server.folder() / "objects" / name), IsEmpty());
  // A copy that can be read is not left out of the archive but rewritten: the id stays and the
  // name is emptied.
  const auto copyShared = JsonUtil::FromJson<UserData>(
      Shell("unzip -p " + staged.string() + " 'data/zelvik (copy).data'"), "", UserData::RecordKey());
  EXPECT_EQ(std::tuple(copyShared->tkId, copyShared->idName), std::tuple("t9", "")) << "a readable copy goes";
  for (const auto& [name, content] : ordinary) {
    EXPECT_EQ(Shell("unzip -p " + staged.string() + " " + name), content) << "nothing else is left out";
  }

  // The device must lose nothing. Contents are compared instead of names, because the record code
  // has renamed the damaged file.
  Files kept = FilesIn(dataFolder / "zelvik");
  for (const auto& [name, content] : copies) {
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const auto& file) { return file.second == content; })) << name;
  }

  // Without the service layer's folder, the preferences go, and whatever was set aside beside them.
  remove_all(dataFolder / "zelvik");
  const std::string preferences = std::string(R"({"Gold": 3, "AuthenticationName": ")") + Identity::kName +
                                  R"(", "AuthenticationIdNumber": ")" + Identity::kIdNumber + R"("})";
  // Cutting two characters removes the closing quote and brace, so the main file no longer parses
  // and is set aside, while the copy stays readable.
  WriteFiles(dataFolder, {{"preferences.json", preferences.substr(0, preferences.size() - 2)},
                          {"preferences (copy).json", preferences}});
  Connect(server.Settings());
  Preferences::SetInt("Gold", 4);
  ASSERT_TRUE(exists(dataFolder / "preferences.json.damaged"));
  ASSERT_TRUE(Zip());
  EXPECT_THAT(Identity::ReadIn(staged), IsEmpty());
  // Gold is 3 as in the copy, not the 4 set since, and the identity entries are gone.
  EXPECT_EQ(Json::parse(Shell("unzip -p " + staged.string() + " 'preferences (copy).json'")),
            Json({{"Gold", 3}}));
}

TEST_F(Transfers, FailedUploadsAndQuestionsSayWhy) {
  // No archive has been staged, so the upload fails on the device and no request reaches the
  // store.
  EXPECT_THAT(Put(), FieldsAre(false, -1, "CosPutData Data is NULL", ""));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(server.Requests("/other/"), IsEmpty());

  WriteFileAtomically(staged, "zip");
  Fault("/other/", {{"status", 300}});
  EXPECT_THAT(Put(), FieldsAre(false, -1, _, ""));

  Fault("/other/", {{"status", 403}, {"body", "<Error><Code>No</Code><Message>never</Message></Error>"}});
  EXPECT_THAT(Put(), FieldsAre(false, 403, "never", ""));
  // A reply to HEAD has no body, so the store's code and message cannot arrive. Only statusCode
  // tells of the 403, and code stays -1.
  const CosHeadRet refused = Head();
  EXPECT_EQ(std::tuple(refused.Type(), refused.code, refused.statusCode),
            std::tuple(HeadType::Error, -1, 403));
  EXPECT_THAT(TakeReports(), ElementsAre("CosPut=code:No  msg:never", StartsWith("CosHead=")));
  EXPECT_THAT(TakeErrors(), SizeIs(2));

  Connect(server.Settings(R"({"CloudStorage": {"domain": ""}})"));
  // An archive has to be present again, or Put would stop at the missing data before it gets to
  // the empty domain.
  WriteFileAtomically(staged, "zip");
  EXPECT_EQ(Put().code, CosClientException::InvalidArgument);
  EXPECT_EQ(Head().errorCode, CosClientException::InvalidArgument);
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(Transfers, WithoutAKeyNothingIsSentAndTheOverlayGoes) {
  Time::SetScale(0);  // a pause must not hold up the second attempt
  for (const Json& reply : {Json{{"body", R"({"err_code":1})"}}, Json{{"body", "[1]"}},
                            Json{{"body", "null"}}, Json{{"status", 503}}}) {
    SCOPED_TRACE(reply.dump());
    Fault("/cos/tmpkey", reply);
    EXPECT_THAT(Get(), FieldsAre(false, -1, "GetToken fail", ""));
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("CosPostToken=")));
    EXPECT_FALSE(IsLoading());
  }
  // The three replies that are wrong only in their body are asked for once each and the 503 twice,
  // which makes 3 + 2 = 5.
  EXPECT_THAT(server.Requests("/cos/tmpkey"), SizeIs(5)) << "an outage is tried twice";

  // The server now encrypts with a key that the client does not have, which must end like a
  // refused credential.
  server.Configure(R"({"cloud": {"credentialKey": "AnotherCloudKey2"}})");
  const CosHeadRet wrongKey = Head();
  EXPECT_EQ(wrongKey.Type(), HeadType::Error);
  EXPECT_EQ(wrongKey.msg, "GetToken fail");

  Connect(server.Settings(R"({"CloudStorage": {"credentialKey": "short"}})"));
  EXPECT_EQ(Put().msg, "GetToken fail");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(server.Requests("/other/"), IsEmpty());

  // The user record's key, which ships with the game, does not stand in.
  server.Configure(R"({"cloud": {"credentialKey": "DoorstepDevKey01"}})");
  Connect(server.Settings(R"({"CloudStorage": {"credentialKey": ""}})"));
  // Counted beforehand, because without a configured key the upload has to fail before it even
  // asks for a credential.
  const std::size_t asked = server.Requests("/cos/tmpkey").size();
  EXPECT_EQ(Put().msg, "GetToken fail");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("credentialKey")));
  EXPECT_THAT(server.Requests("/cos/tmpkey"), SizeIs(asked));
}

TEST_F(Transfers, TransfersThatOverlapEachUseTheirOwnKey) {
  WriteFileAtomically(staged, "zip");
  int succeeded = 0, answered = 0;
  for (const char* user : {"a", "b", "c"}) {
    Cloud().PutData(user, Archive(), [&](const CosRet& ret) { ++answered, succeeded += ret.IsSuc(); });
  }
  // Waits for answers, not successes, so that a failed transfer shows up in the count below and
  // not as a timeout.
  ASSERT_TRUE(StepUntil([&] { return answered == 3; }));
  EXPECT_EQ(succeeded, 3);
}

TEST_F(Transfers, TheDevelopmentServerRefusesAKeyThatIsMisused) {
  std::optional<CosArgs> granted;
  // The credential is granted for the user type only, and the downloads below depend on that
  // limit. It is copied out of the callback so that it can be altered and used again.
  CosToken::GetToken(CosArgs(*Cloud().cosArgsConfig(), CosArgs::Type::User), "",
                     [&](const CosArgs* args) { granted = *args; });
  ASSERT_TRUE(StepUntil([&] { return granted.has_value(); }));
  const auto download = [&](const std::string& cosPath, const std::string& secretSuffix) {
    CosArgs args = *granted;
    args.cosPath = cosPath;
    args.secretkey += secretSuffix;
    Await([&](auto done) { CosGetData::GetData_Xml(CosXmlFactory::GetCosXml(args), args, done); });
    return TakeReports().at(0);
  };
  // With the granted secret, a path under user/ is allowed and merely missing. One extra character
  // in the secret breaks the signature, and a path under other/ lies outside the grant.
  EXPECT_THAT(download("user/x", ""), HasSubstr("NoSuchKey"));
  EXPECT_THAT(download("user/x", "0"), HasSubstr("SignatureDoesNotMatch"));
  EXPECT_THAT(download("other/x", ""), HasSubstr("AccessDenied"));
}

}  // namespace
