/*
 * Sends feedback mails end to end against a development server whose mail service records what it
 * receives. `Send` lays a mail record over the server's settings, boots the service layer anew and
 * hands over one report, whose save is copied at once but packed and mailed later, while frames
 * are stepped. So a test first waits for a toast, a log line or the end of `email/tempdata`, and
 * then reads the recorded mails and their archives. As a second `Send` boots again, it also ends
 * the app of the first.
 */
#include <fmt/format.h>

#include <random>

#include "report_test.h"
#include "sdk/feedback/email_feedback.h"
#include "sdk/feedback/send_email_wrapper.h"
#include "support/identity_reader.h"
#include "support/test_server.h"

namespace {

using namespace Z_SDK;
using namespace testing;
namespace fs = std::filesystem;

// `AwaitToast` compares whole texts with these. The log has its own line for a mail that went,
// "邮件发送成功", which the tests count where several reports are sent.
constexpr const char* kSent = "反馈发送成功";
constexpr const char* kFailed = "反馈发送失败";

class Mail : public ReportTest {
 protected:
  Mail() : ReportTest({"mail"}) {}

  /// The account that works, with these changes.
  Json Account(const Json& changes = Json::object()) const {
    // The server's own first account carries the port of this run. `changes` replaces whole
    // top-level values and leaves the other keys alone.
    Json account = Json::parse(server.Settings()).at("MailFeedBackAsset").at("smtpInfos").at(0);
    account.update(changes);
    return account;
  }
  /// On a channel that shows the notices.
  void Send(const Json& record, Json more = Json::object()) {
    // An empty record leaves the server's mail settings in force; null leaves no record, and then
    // nothing is sent.
    more["MailFeedBackAsset"] = record;
    Connect("TapTap", more);
    EmailFeedback::Send("QQ:12345", "stuck");
  }
};

TEST_F(Mail, AccountsAreTriedInOrderUntilOneSends) {
  // A port written as a decimal, such as "2525.0" for "2525", must not keep the list from getting
  // a mail out.
  const Json decimalPort = Account({{"Port", Account().at("Port").get<std::string>() + ".0"}});
  Send({{"smtpInfos", {Account({{"AuthorizationCode", "outdatedpassword"}}), decimalPort, Account()}}});
  ASSERT_TRUE(AwaitToast(kSent));
  EXPECT_EQ(TimesLogged("Login denied"), 1);
  EXPECT_EQ(TimesLogged("outdatedpassword"), 0);
  Restart();  // joins the mail's thread
  // Three accounts but one mail: the list ends at the first success.
  EXPECT_THAT(Mails(), SizeIs(1));
}

TEST_F(Mail, TheFallbackAccountAndTheTestRecipientStandInEvenWithoutSaveData) {
  // The fixture has already written a save, so the folder has to go for the report to find nothing
  // to pack.
  remove_all(dataFolder / "zelvik");
  Send({{"smtpInfos", Json::array()},
        {"fallbackAccount", Account()},
        {"isTest", true},
        {"testRecipient", "tester@example.com"}});
  ASSERT_TRUE(AwaitToast(kSent));
  // The test recipient replaces the usual list; it is not added to it.
  EXPECT_EQ(Mails().at(0).at("to"), Json::array({"tester@example.com"}));
}

TEST_F(Mail, ThePasswordOnlyGoesToAVerifiedServerOverTls) {
  Send(Json::object(), {{"Network", {{"extraCaFile", ""}}}});
  ASSERT_TRUE(AwaitToast(kFailed)) << "unknown certificate";

  // The same server and port, reached under a name its certificate was not issued for.
  Send({{"smtpInfos", Json::array({Account({{"SmtpClient", "localhost"}})})}});
  ASSERT_TRUE(AwaitToast(kFailed)) << "another host's certificate";

  // Without STARTTLS the client has to give up and not go on in plain text. The empty request list
  // at the end covers all three attempts.
  server.Configure(R"({"mail": {"starttls": false}})");
  Send(Json::object());
  ASSERT_TRUE(AwaitToast(kFailed)) << "no STARTTLS";
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Mail, MalformedSettingsFailUnsentAndARefusedMailIsNoSuccess) {
  // In turn: a port that is no number, no account at all, a recipient that closes its bracket and
  // starts an SMTP command on a new line, and test mode without a test recipient.
  const Json records[] = {
      {{"smtpInfos", Json::array({Account({{"Port", "mail"}})})}},
      {{"smtpInfos", Json::array()}},
      {{"mails", Json::array({"team@example.com>\r\nRCPT TO:<spy"})}},
      {{"isTest", true}},
  };
  for (const Json& record : records) {
    Send(record);
    ASSERT_TRUE(AwaitToast(kFailed)) << record;
  }
  EXPECT_THAT(server.Requests(), IsEmpty());

  // The server records the message before it refuses it, so one mail is listed although the player
  // is told that it failed.
  server.Configure(R"({"faults": {"/mail/message": {"status": 500}}})");
  Send(Json::object());
  ASSERT_TRUE(AwaitToast(kFailed));
  EXPECT_THAT(Mails(), SizeIs(1));
}

TEST_F(Mail, ASilentServerTimesOutAndDoesNotHoldUpQuitting) {
  const TestServer neverGreets(std::vector{Reply::Silence()});
  const std::string address = neverGreets.Host();
  const Json accounts = Json::array({Account({{"Port", address.substr(address.find(':') + 1)}})});
  Send({{"smtpInfos", accounts}, {"timeOut", 60}});
  ASSERT_TRUE(AwaitLog("开始发送邮件"));

  // Booting again quits the first app while its mail still has most of its 60 seconds to wait.
  // That mail is logged as unsent by the time `Send` returns; the second one runs into its own
  // limit of 0.2 seconds, so the timeout is logged once.
  Send({{"smtpInfos", accounts}, {"timeOut", 0.2}});
  EXPECT_EQ(TimesLogged("The mail was not sent"), 1);
  ASSERT_TRUE(AwaitToast(kFailed));
  EXPECT_EQ(TimesLogged("Timeout was reached"), 1);
}

TEST_F(Mail, EachReportThatHasNotGoneWhenTheGameQuitsIsNamedInTheLogAndLeavesNoCopy) {
  const TestServer holdsTheMail(std::vector{Reply::Silence()});
  const std::string address = holdsTheMail.Host();
  const Json record{{"smtpInfos", {Account({{"Port", address.substr(address.find(':') + 1)}})}}};
  // The log quotes a report on one line: each run of whitespace becomes one space, and the long
  // text is cut after 59 characters with an ellipsis.
  const std::vector<std::string> notSent{
      R"(A report was not sent before the game quit: "stuck")",
      R"(A report was not sent before the game quit: "The parcel fell into the river and the courier cannot reach…")"};
  // The first report is being packed, or its server holds its mail; the second waits behind it.
  for (const bool heldByTheServer : {false, true}) {
    Send(record);
    if (heldByTheServer) {
      ASSERT_TRUE(AwaitLog("开始发送邮件"));
    }
    EmailFeedback::Send("QQ:12345",
                        "The parcel\nfell into\tthe river  and the courier cannot reach it at all ");
    // The log runs on across restarts, so the lines of earlier rounds are cut off: with 40 lines
    // before the quit and 46 after it, the last 6 are checked.
    const std::size_t before = LogLines().size();
    app.reset();
    // Nor does any copy of the save stay until the next start.
    EXPECT_FALSE(fs::exists(dataFolder / "email/tempdata")) << heldByTheServer;
    std::vector<std::string> lines = LogLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_THAT(lines, IsSupersetOf(notSent)) << heldByTheServer;
    // The superset check would let a report be named twice; the count does not.
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("not sent before") != line.npos; }),
              2);
    Restart();
  }
}

// Enough save data that the first report is still being packed when the second comes.
TEST_F(Mail, ASecondReportWaitsForTheFirstAndBothGoOutWithTheSaveData) {
  // The default seed makes the same noise in every run. Random bytes hardly compress, and 40 files
  // of 262144 bytes make 10 MiB to pack.
  std::mt19937 random;
  std::string noise(1 << 18, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  for (int i = 0; i < 40; ++i) WriteFileAtomically(dataFolder / fmt::format("zelvik/data/noise{}", i), noise);
  Send(Json::object());
  // Any entry besides `tempdata` means that the packing has begun. The iterator throws if the
  // folder is missing, so this relies on `Send` having made it before returning.
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::any_of(fs::directory_iterator(dataFolder / "email"),
                               [](const auto& file) { return file.path().filename() != "tempdata"; });
  }));
  EmailFeedback::Send("QQ:12345", "still stuck");

  // One toast would satisfy `AwaitToast`, so two successes are counted in the log.
  ASSERT_TRUE(StepUntil([&] { return TimesLogged("邮件发送成功") == 2; }));
  EXPECT_FALSE(exists(dataFolder / "email/tempdata"));
  EXPECT_THAT(Mails(), Contains(ResultOf([](const Json& mail) { return mail.at("text").get<std::string>(); },
                                         HasSubstr("still stuck"))));
  EXPECT_EQ(ProgressIn(server.folder() / "mail/data.zip"), "order 7");
}

TEST_F(Mail, EachReportKeepsItsOwnArchiveWhileItsMailIsTriedWithTheNextAccount) {
  // The silent first account holds the first report for half a second, during which the save
  // changes and the second report is sent.
  const TestServer neverGreets(std::vector{Reply::Silence()});
  const std::string address = neverGreets.Host();
  Send({{"smtpInfos", {Account({{"Port", address.substr(address.find(':') + 1)}}), Account()}},
        {"timeOut", 0.5}});
  WriteFileAtomically(dataFolder / "zelvik/data/progress", "order 8");
  EmailFeedback::Send("QQ:12345", "still stuck");

  ASSERT_TRUE(StepUntil([&] { return TimesLogged("邮件发送成功") == 2; }));
  // Keyed by whether the mail is the later report. Two entries prove that both arrived, each with
  // the progress of its own moment.
  std::map<bool, std::string> progressByReport;
  for (const Json& mail : Mails()) {
    const bool later = mail.at("text").get<std::string>().find("still stuck") != std::string::npos;
    progressByReport[later] = ProgressIn(server.folder() / mail.at("attachments").at(0).get<std::string>());
  }
  EXPECT_THAT(progressByReport, ElementsAre(Pair(false, "order 7"), Pair(true, "order 8")));
}

TEST_F(Mail, EachReportCarriesTheSaveOfTheMomentItWasSent) {
  const fs::path progress = dataFolder / "zelvik/data/progress";
  Send(Json::object());
  Frames();
  for (const char* moment : {"8", "9", "10"}) {  // three in one frame, while the first is under way
    WriteFileAtomically(progress, std::string("order ") + moment);
    EmailFeedback::Send("QQ:12345", moment);
  }
  // Written after the last send, so "order 11" may appear in none of the archives.
  WriteFileAtomically(progress, "order 11");

  ASSERT_TRUE(StepUntil([&] { return TimesLogged("邮件发送成功") == 4; }));
  std::map<std::string, std::string> progressByReport;
  for (const Json& mail : Mails()) {
    const std::string text = mail.at("text");
    // The last word of the text names the report: a text ending in " 10" gives "10". The map sorts
    // these as strings, which puts "10" before "8".
    progressByReport[text.substr(text.rfind(' ') + 1)] =
        ProgressIn(server.folder() / mail.at("attachments").at(0).get<std::string>());
  }
  EXPECT_THAT(progressByReport, ElementsAre(Pair("10", "order 10"), Pair("8", "order 8"),
                                            Pair("9", "order 9"), Pair("stuck", "order 7")));
  EXPECT_FALSE(exists(dataFolder / "email/tempdata"));
}

// A quit in the frame of the sends leaves what a kill would: copies that wait, and one being packed.
TEST_F(Mail, TheCopiesThatAKillLeftGoAtTheNextStart) {
  WriteFileAtomically(dataFolder / "email/data.zip", "the last attachment");
  Send(Json::object());
  EmailFeedback::Send("QQ:12345", "still stuck");
  WriteFileAtomically(dataFolder / "email/data.zip.h7Tq2b", "half an archive");
  // Makes sure that there are copies to clear; otherwise the final check would prove nothing.
  ASSERT_FALSE(fs::is_empty(dataFolder / "email/tempdata"));
  Connect("TapTap");
  std::vector<std::string> left;
  for (const fs::path& entry : fs::directory_iterator(dataFolder / "email")) left.push_back(entry.filename());
  EXPECT_THAT(left, ElementsAre("data.zip"));
}

TEST_F(Mail, TheAttachmentReadsAsNoOneWhenTheRecordWasSetAside) {
  // Swaps one character near the end, so the record keeps its length but can no longer be read.
  std::string spoilt = Identity::Record(UserData::RecordKey());
  spoilt.replace(spoilt.size() - 8, 1, "!");
  WriteFileAtomically(dataFolder / "zelvik/zelvik.data", spoilt);
  // With this name taken, the record spoilt above has to be set aside as `damaged2`.
  WriteFileAtomically(dataFolder / "zelvik/zelvik.data.damaged", Identity::Record(Identity::kEarlierKey));
  Connect("TapTap");
  UserData::GetData().AddStartCount();  // as every start does
  ASSERT_TRUE(exists(dataFolder / "zelvik/zelvik.data.damaged2"));
  EmailFeedback::Send("QQ:12345", "stuck");
  ASSERT_TRUE(AwaitToast(kSent));
  for (const char* aside : {"zelvik/zelvik.data.damaged", "zelvik/zelvik.data.damaged2"}) {
    // Both files still give up two entries to `ReadIn`, so an empty result from the archive means
    // that they were left out of it.
    EXPECT_THAT(Identity::ReadIn(dataFolder / aside), SizeIs(2)) << aside;
  }
  EXPECT_THAT(Identity::ReadIn(server.folder() / "mail/data.zip"), IsEmpty());
  EXPECT_EQ(ProgressIn(server.folder() / "mail/data.zip"), "order 7");
}

TEST_F(Mail, WithoutRecipientsOrRecordNothingIsSent) {
  Send(nullptr);
  EXPECT_FALSE(exists(dataFolder / "email"));

  // A test recipient does not make up for an empty list: the report is packed but no mail is
  // started.
  Send({{"mails", Json::array()}, {"isTest", true}, {"testRecipient", "tester@example.com"}});
  ASSERT_TRUE(StepUntil([&] { return !exists(dataFolder / "email/tempdata"); }));
  EXPECT_EQ(ProgressIn(dataFolder / "email/data.zip"), "order 7");
  // Ends the mail's thread before the count, so that a late start would still be seen.
  Restart();
  EXPECT_EQ(TimesLogged("开始发送邮件"), 0);

  EXPECT_FALSE(SendEmailWrapper().SendEmail(nullptr));
  EXPECT_FALSE(SendEmailWrapper().SendEmail(std::vector<EmailFormat>(1)));
  EXPECT_THAT(TakeErrors(), ElementsAre("EmailFormat 不能为空 ", "EmailFormat 收件人不能为空 "));
}

}  // namespace
