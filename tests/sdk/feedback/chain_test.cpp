/*
 * Sends players' reports along the whole feedback chain against a local server: the first webhook,
 * then the second, then a mail, each used when the one before has failed. A webhook post carries a
 * link to an uploaded archive of the save data, while a mail has the archive attached. The tests
 * set faults on the server to break chosen stages, then check which requests arrived, what they
 * say and which save is inside. Requests add up during a test, so a route used repeatedly is
 * counted from an earlier figure.
 */
#include <random>
#include <ranges>
#include <regex>
#include <span>

#include "report_test.h"
#include "sdk/feedback/feedback.h"
#include "sdk/feedback/pop_bug_feedback.h"
#include "support/identity_reader.h"
#include "support/test_server.h"

namespace {

using namespace Z_SDK;
using namespace testing;
namespace fs = std::filesystem;

// Request paths of the two webhooks, in the order in which the chain tries them.
constexpr const char* kFirst = "/robot/send";
constexpr const char* kSecond = "/open-apis/bot/v2/hook/";

class Feedback : public ReportTest {
 protected:
  Feedback() : ReportTest({"cloud", "webhooks", "mail"}) {}

  // Looked up afresh at each call, because the form is gone once a report is sent and the result
  // is then null.
  static Node* Form() { return Authentication_Flow::GetChildByName("Pop_BugFeedback"); }

  void FillInAndSend(const std::string& contact, const std::string& description) {
    Pop_BugFeedback::OpenBugFeedback();
    Wait(1s);
    for (const auto& [field, text] : {std::pair("Contact", contact), std::pair("Description", description)}) {
      Tap(Form()->FindDescendant(field));
      // The text goes in as an input event, so the tap before it has to choose the field, and the
      // frame after it lets the field take the text before the next tap.
      host.Post({.kind = InputEvent::Kind::Text, .text = text});
      Frames();
    }
    Tap(Form()->FindDescendant("Send"));
  }

  /// The progress in the archive that a team member gets by following the link.
  std::string ProgressBehind(const std::string& link) {
    const std::string archive = temp / "linked.zip";
    // The link names a storage host that is not the local server. The script therefore connects to
    // the local one and sends the link's host in the Host header. The archive stays behind as
    // linked.zip, and the next call overwrites it.
    Shell(R"(/usr/bin/python3 -c 'import http.client, sys, urllib.parse
link, server = urllib.parse.urlsplit(sys.argv[1]), http.client.HTTPConnection(sys.argv[2])
server.request("GET", link.path, headers={"Host": link.netloc})
sys.stdout.buffer.write(server.getresponse().read())' )" +
          link + " " + server.PlainHost() + " > " + archive);
    return ProgressIn(archive);
  }

  /// The description of the report in a post's body or a mail's text: a number.
  static std::string MomentOf(const std::string& text) {
    std::smatch found;
    // The optional white space is for mails, which put the text on a line below the label, while a
    // post has it right behind. Both "内容:8" and "内容:\n 8" give "8", and a text that does not start
    // with a digit gives an empty string.
    return std::regex_search(text, found, std::regex(R"(内容:\s*(\d+))")) ? found[1].str() : "";
  }
  /// Noise does not shrink in an archive.
  static std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    // The generator starts from its default seed, so a given size yields the same bytes on every
    // run.
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
  }

  // Runs one route to its end and returns its outcome. The parameter takes any function with the
  // signature of FeedBack::Send, so a test can try a single webhook or the whole chain.
  bool Deliver(decltype(FeedBack::Send) route) {
    std::vector<bool> outcomes;
    route("QQ:12345", "stuck", [&](bool delivered) { outcomes.push_back(delivered); });
    EXPECT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    // The extra second leaves time for a second callback, which would break the rule of one answer
    // for each report.
    Wait(1s);
    EXPECT_THAT(outcomes, SizeIs(1));
    return outcomes.at(0);
  }
};

TEST_F(Feedback, ATypedReportReachesTheFirstWebhookWithALinkToTheSaveData) {
  Connect("GooglePlay");
  FillInAndSend("ann@example.com", "The \"dog\" 不动了");
  EXPECT_THAT(Toasts(), ElementsAre("sending"));
  EXPECT_EQ(Form(), nullptr);
  ASSERT_TRUE(AwaitToast("send successfully"));

  const Json post = server.Requests(kFirst).at(0);
  const std::string link = post.at("link");
  // Compared as text and not as parsed JSON, so the order of the keys and the escaping of the
  // quotes and line breaks count as well. The link is known only after the upload and is taken
  // from the post itself.
  EXPECT_EQ(post.at("body").get<std::string>(),
            R"({"msgtype":"markdown","markdown":{"title":"Doorstep Bug","text":"- App名称:Doorstep\n)"
            R"(- App版本:1.0.0_1\n- 渠道:GooglePlay\n- 包名:com.zelvik.doorstep\n)"
            R"(- 联系方式:Email:ann@example.com\n- 内容:The \"dog\" 不动了\n- [点击下载存档]()" +
                link + R"~()"},"at":{"isAtAll":true}})~");
  EXPECT_THAT(link, StartsWith("https://bugs-1250000000.cos.ap-hongkong.example.com/bugdata/"));
  EXPECT_EQ(ProgressBehind(link), "order 7");
  EXPECT_THAT(server.Requests(kSecond), IsEmpty());
  EXPECT_THAT(server.Requests("/mail"), IsEmpty());
}

TEST_F(Feedback, WhenTheFirstRefusesTheSecondGetsItWithAnUploadOfItsOwn) {
  // The refusal sits in the body, so the chain has to read the errcode and not just the HTTP
  // status.
  server.Configure(R"({"faults": {"/robot": {"body": {"errcode": 310000}}}})");
  Connect("Other");
  FillInAndSend("12345", "stuck");
  ASSERT_TRUE(AwaitToast("反馈发送成功"));

  const Json post = server.Requests(kSecond).at(0);
  const std::string link = post.at("link");
  EXPECT_EQ(post.at("body").get<std::string>(),
            R"({"msg_type":"post","content":{"post":{"zh_cn":{"title":"Doorstep Bug","content":[)"
            R"([{"tag":"at","user_id":"all"}],[{"tag":"text","text":"▪App名称:Doorstep"}],)"
            R"([{"tag":"text","text":"▪App版本:1.0.0_1"}],[{"tag":"text","text":"▪渠道:Other"}],)"
            R"([{"tag":"text","text":"▪包名:com.zelvik.doorstep"}],)"
            R"([{"tag":"text","text":"▪联系方式:QQ:12345"}],[{"tag":"text","text":"▪内容:stuck"}],)"
            R"([{"tag":"a","text":"▪[点击下载存档]","href":")" +
                link + R"("}]]}}}})");
  // One upload for each webhook: the second does not reuse the archive of the first.
  EXPECT_THAT(server.Requests("/bugdata"), SizeIs(2));
  EXPECT_EQ(ProgressBehind(link), "order 7");
  EXPECT_THAT(server.Requests("/mail"), IsEmpty());
}

TEST_F(Feedback, WhenBothFailAMailCarriesTheSaveDataAndNoSecretIsLogged) {
  server.Configure(R"({"faults": {"/robot": {"status": 500}, "/open-apis": {"status": 503}}})");
  Connect("GooglePlay");
  // In SMTP a line holding a single dot ends the message. The text after it arrives only if that
  // dot is escaped on the way.
  FillInAndSend("ann@example.com", "two\n.\nlines 行");
  // The player is told of the failure although the mail still goes out, so the mail has to be
  // awaited through the log.
  ASSERT_TRUE(AwaitToast("send fail"));
  ASSERT_TRUE(AwaitLog("邮件发送成功"));

  const Json mail = Mails().at(0);
  EXPECT_EQ(mail.at("sender"), "game@example.com");
  EXPECT_EQ(mail.at("to"), Json::array({"team@example.com", "support@example.com"}));
  EXPECT_EQ(mail.at("headers").at("Subject"), "Doorstep BugFeedback");
  EXPECT_EQ(mail.at("headers").at("To"), "team@example.com, support@example.com");
  EXPECT_EQ(mail.at("text").get<std::string>(),
            "\n App名称:Doorstep\n App版本:1.0.0_1\n 渠道:GooglePlay\n 包名:com.zelvik.doorstep"
            "\n 联系方式:Email:ann@example.com\n 内容:\n two\n.\nlines 行");
  EXPECT_EQ(ProgressIn(server.folder() / "mail/data.zip"), "order 7");
  EXPECT_FALSE(exists(dataFolder / "email/tempdata"));

  Frames(2);
  EXPECT_THAT(Toasts(), Not(Contains("反馈发送成功"))) << "this channel shows no notice of the mail";
  for (const char* secret : {"444444444444", "examplemailcodes", "secret-", "token-"}) {
    EXPECT_EQ(TimesLogged(secret), 0) << secret;
  }
}

TEST_F(Feedback, NeitherTheLinkedArchiveNorTheMailNamesThePlayer) {
  // Identity files are placed among the app's data first, so that the archives have something to
  // leave out.
  for (const auto& [name, content] : Identity::InJson()) WriteFileAtomically(dataFolder / name, content);
  Connect("GooglePlay");
  UserData& user = UserData::GetData();
  user.SetTkId("t9");
  user.SetIDName(Identity::kName);
  user.SetIDNumber(Identity::kIdNumber);

  FillInAndSend("ann@example.com", "stuck");
  ASSERT_TRUE(AwaitToast("send successfully"));
  // Called for the archive it leaves in linked.zip, which is examined below. The progress it
  // returns does not matter here.
  ProgressBehind(server.Requests(kFirst).at(0).at("link"));
  server.Configure(R"({"faults": {"/robot": {"status": 500}, "/open-apis": {"status": 503}}})");
  FillInAndSend("ann@example.com", "stuck again");
  ASSERT_TRUE(AwaitLog("邮件发送成功"));

  for (const std::filesystem::path& archive : {temp / "linked.zip", server.folder() / "mail/data.zip"}) {
    SCOPED_TRACE(archive);
    const std::optional<UserData> shared = RecordIn(archive);
    ASSERT_TRUE(shared);
    // The name and the number are blank in the shared record, while the tkId remains and still
    // tells whose report it is.
    EXPECT_EQ(std::tuple(shared->tkId, shared->idName, shared->idNumber), std::tuple("t9", "", ""));
    EXPECT_THAT(Identity::ReadIn(archive), IsEmpty());
  }
  // The blanking may touch just the copy that is sent: the player's own record keeps both.
  const UserData kept = UserData::ParseData().value();
  EXPECT_EQ(std::tuple(kept.idName, kept.idNumber), std::tuple(Identity::kName, Identity::kIdNumber));
}

TEST_F(Feedback, OnlyTheIntegerZeroWithinTheTimeLimitIsSuccess) {
  // Type, key and status all matter: the string "0", the fraction 0.0, a zero under StatusCode, a
  // body that is not JSON and a zero sent with status 404 are failures.
  const std::pair<Reply, bool> cases[] = {
      {{.body = R"({"errcode": 0})"}, true},
      {{.body = R"({"errcode": "0"})"}, false},
      {{.body = R"({"errcode": 0.0})"}, false},
      {{.body = R"({"StatusCode": 0})"}, false},
      {{.body = "<html>"}, false},
      {{404, R"({"errcode": 0})"}, false},
      {Reply::Silence(), false},
  };
  for (const auto& [reply, delivered] : cases) {
    const TestServer robot(std::vector{reply});
    // The silent reply has status 0 and runs into the time limit, so that case gets a limit of 1
    // to end soon. The others get 15, so that a slow run does not turn into a failure.
    const int timeOut = reply.status == 0 ? 1 : 15;
    Connect("Other",
            {{"FeedBackWebHookAsset", {{"dingtalkWebhookUrl", robot.Url("/")}, {"timeOut", timeOut}}}});
    EXPECT_EQ(Deliver(DingtalkFeedback::Send), delivered) << reply.body;
    // One request in each case, so a failure is not tried again on the same route.
    EXPECT_THAT(robot.requests(), SizeIs(1));
  }
}

TEST_F(Feedback, ARouteWithoutAddressUploadsNothingAndAFailedUploadPostsNothing) {
  Connect("Other", {{"FeedBackWebHookAsset", {{"dingtalkWebhookUrl", ""}}}});
  // With the first address empty the chain moves on to the second webhook. The single upload
  // belongs to that one, since the first stops before packing anything.
  EXPECT_TRUE(Deliver(FeedBack::Send));
  EXPECT_THAT(server.Requests("/bugdata"), SizeIs(1));

  server.Configure(R"({"faults": {"/bugdata": {"status": 403}}})");
  EXPECT_FALSE(Deliver(FeishuFeedback::Send));
  // Still the one post from the delivery above: without an uploaded archive no report is posted.
  EXPECT_THAT(server.Requests(kSecond), SizeIs(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CosPutData")));
}

TEST_F(Feedback, ASecondReportDoesNotTakeThePlaceOfOneUnderWay) {
  Connect("Other");
  std::vector<std::string> answered;
  FeedBack::Send("QQ:12345", "first report", [&](bool) { answered.push_back("first"); });
  // The second report starts once the upload of the first has reached the server, so that the
  // first is still on its way.
  ASSERT_TRUE(StepUntil([&] { return !server.Requests("/bugdata").empty(); }));
  FeedBack::Send("QQ:12345", "second report", [&](bool) { answered.push_back("second"); });
  ASSERT_TRUE(StepUntil([&] { return answered.size() == 2; }));
  // Both callbacks must come, but their order is left open.
  EXPECT_THAT(answered, UnorderedElementsAre("first", "second"));
  EXPECT_THAT(Json(server.Requests(kFirst)).dump(),
              AllOf(HasSubstr("first report"), HasSubstr("second report")));
}

// Three reports in one frame, each at a save of its own, while the routes before them are under way.
TEST_F(Feedback, EveryRouteOfEachReportCarriesTheSaveOfTheMomentItWasSent) {
  const fs::path progress = dataFolder / "zelvik/data/progress", noise = dataFolder / "zelvik/data/noise";
  const struct {
    const char* faults;
    const char* route;  ///< that delivers the reports
    const char* bigAt;  ///< the moment whose save is too big to upload, so that its report goes by mail
  } cases[] = {
      {"{}", kFirst, ""},
      {R"({"/robot": {"body": {"errcode": 310000}}})", kSecond, ""},
      {R"({"/robot": {"status": 500}, "/open-apis": {"status": 503}})", "/mail", ""},
      {"{}", kFirst, "9"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(std::string(entry.faults) + " " + entry.bigAt);
    server.Configure(Json{{"faults", Json::parse(entry.faults)}}.dump());
    Connect("Other");
    // The server keeps the requests of earlier cases, so the checks below skip as many as are
    // counted here.
    std::map<std::string, std::size_t> before;
    for (const char* route : {kFirst, kSecond, "/mail/message"})
      before[route] = server.Requests(route).size();

    std::map<std::string, bool> outcomes;
    for (const std::string moment : {"8", "9", "10"}) {
      WriteFileAtomically(progress, "order " + moment);
      std::error_code small;
      // For the chosen moment 1,100,000 bytes that hardly compress make the archive too big to
      // upload. At the other moments the file is removed, and the error code keeps remove from
      // throwing when there is none.
      moment == entry.bigAt ? WriteFileAtomically(noise, Noise(1'100'000)) : void(fs::remove(noise, small));
      // The moment is captured by value, because the loop's string is gone by the time the answer
      // comes.
      FeedBack::Send("QQ:12345", moment, [&, moment](bool delivered) { outcomes[moment] = delivered; });
    }
    // A fourth save follows once all three reports are sent. A route that packed the save when its
    // turn came, and not when the report was sent, would carry "order 11".
    WriteFileAtomically(progress, "order 11");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 3; }));
    // By moment: the route that delivered the report, and the save that it carried.
    std::map<std::string, std::string> expected, carried;
    for (const std::string moment : {"8", "9", "10"}) {
      const std::string route = moment == entry.bigAt ? "/mail" : entry.route;
      // A report that went by mail is answered with false, as both webhooks failed. In the last
      // case this holds for moment 9, which should end up as "/mail order 9".
      EXPECT_EQ(outcomes[moment], route != "/mail") << moment;
      expected[moment] = route + " order " + moment;
    }
    // The callback can come before the mail does, so the false outcomes tell how many mails are
    // still to be awaited.
    const std::size_t mailed = std::ranges::count(outcomes | std::views::values, false);
    ASSERT_TRUE(StepUntil(
        [&] { return server.Requests("/mail/message").size() == before["/mail/message"] + mailed; }));

    // The order matters: when the first webhook refuses with an errcode, both hold a readable post
    // of the same report, and the later entry has to replace the earlier.
    for (const char* route : {kFirst, kSecond}) {
      const std::vector<Json> posts = server.Requests(route);
      for (const Json& post : std::span(posts).subspan(before[route])) {
        if (!post.contains("link")) continue;  // refused before it was read
        const std::string moment = MomentOf(post.at("body")), saved = ProgressBehind(post.at("link"));
        EXPECT_EQ(saved, "order " + moment) << route << " for " << moment;
        carried[moment] = route + (" " + saved);  // the second after the first
      }
    }
    const std::vector<Json> mails = Mails();
    for (const Json& mail : std::span(mails).subspan(before["/mail/message"])) {
      carried[MomentOf(mail.at("text"))] =
          "/mail " + ProgressIn(server.folder() / mail.at("attachments").at(0).get<std::string>());
    }
    EXPECT_EQ(carried, expected);
    // Temporary folders may outlast the callbacks for a while, so their removal is awaited and not
    // checked at once.
    EXPECT_TRUE(StepUntil([&] {
      return !exists(dataFolder / "cos_temp/put/waitzipfolder") && !exists(dataFolder / "cos_temp/testzip") &&
             !exists(dataFolder / "email/tempdata");
    })) << "nothing is left behind";
    Restart();  // joins the mails' thread
  }
}

TEST_F(Feedback, TheFormSaysWhatIsMissingAndStaysOpen) {
  // The contact is checked before the description: the first case lacks both and hears about the
  // contact. Four digits and sixteen digits are refused, as is an address whose domain has no dot.
  // The last address passes despite its dot and plus sign, so there the empty description is
  // reported.
  const struct {
    const char *channel, *contact, *description, *toast;
  } cases[] = {
      {"Other", "1234", "", "联系方式输入错误"},
      {"Other", "1234567890123456", "x", "联系方式输入错误"},
      {"IOS_EN", "ann@example", "x", "Email Error"},
      {"GooglePlay", "ann.b+c@mail.example.com", "", "反馈内容不能为空"},
  };
  for (const auto& entry : cases) {
    Connect(entry.channel);
    FillInAndSend(entry.contact, entry.description);
    EXPECT_THAT(Toasts(), ElementsAre(entry.toast)) << entry.contact;
    EXPECT_NE(Form(), nullptr);
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
