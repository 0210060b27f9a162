// The whole game against the development server, through taps and typing.

#include "core/user/user_data.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "identity_test.h"
#include "people.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/overlay/zv_floating_toast.h"
#include "support/dev_server.h"
#include "support/game_test.h"

using namespace Z_SDK;
using namespace testing;

namespace {

// Starts the game without stored preferences and waits for the identity form. Tests fill it in
// with Submit, then look at the stored identity, the server's requests and whether the game behind
// the form takes taps.
class VerificationTest : public GameTest {
 protected:
  VerificationTest() {
    Preferences::DeleteAll();  // the placeholder of the first start
    Play("config " + server.Settings());
    EXPECT_TRUE(StepUntil([] { return IsOpen("Pop_Authentication"); }));
  }

  // Runs after every test of this fixture: no log line may hold one of the listed names and
  // numbers, the key or the current pi.
  ~VerificationTest() override {
    const std::string secretKey = "00112233445566778899aabbccddeeff";
    for (const std::string& secret : {kAdult.name, kAdult.idNumber, kSlowAdult.name, kSlowAdult.idNumber,
                                      kMinor.idNumber, secretKey, AuthData::GetPi()}) {
      // The pi can be empty, and every string contains the empty one, so checking it would fail on
      // any log line.
      if (!secret.empty()) {
        EXPECT_THAT(LogLines(), Each(Not(HasSubstr(secret))));
      }
    }
  }

  void Fill(const std::string& field, const std::string& text) {
    Play("wait 0.5\ntap " + field + "\nkey end");
    // An identity number has 18 characters, so 18 backspaces from the end clear a full earlier
    // entry.
    for (int i = 0; i < 18; ++i) Play("key backspace");
    Play("type " + text);
  }

  /// Gives the toast that answers, if any.
  std::string Submit(const Person& person) {
    Play("wait 3");  // the last toast goes
    Fill("Inpt_Name", person.name);
    Fill("Inpt_IDnumber", person.idNumber);
    Play("tap Btn_IDcheck");
    // The tap only starts the check; frames must run until the loading sign is gone before a toast
    // can be read. An empty result means no toast, not that the check succeeded.
    EXPECT_TRUE(StepUntil([] { return !IsOpen("ZVLoading"); }));
    const auto* toast = Scene::FindComponent<ZVFloatingToast>();
    return toast ? toast->m_msg : "";
  }

  // True if at least one button under Window_Start has a spot where a tap gets through, so false
  // while a mask covers them all.
  static bool GameTakesTaps() {
    const auto buttons = playtest::FindNodes([](const Node& node) {
      return playtest::TakesTaps(node) && node.Path().find("Window_Start") != std::string::npos;
    });
    return std::ranges::any_of(
        buttons, [](Node* node) { return playtest::FindSpot(*node, playtest::Gesture::Tap).has_value(); });
  }

  std::size_t Queries() const { return server.Requests("/idcard/authentication/query").size(); }

  DevServer server{{"real_name", "holidays"}};
};

TEST_F(VerificationTest, AnAdultIsVerifiedOnceAndForAll) {
  Play("wait 1\nexpect fits");
  EXPECT_FALSE(GameTakesTaps());
  EXPECT_EQ(Submit(kAdult), "");
  EXPECT_TRUE(GameTakesTaps());
  EXPECT_EQ(AuthData::GetName(), kAdult.name);
  EXPECT_EQ(AuthData::GetIDNumber(), kAdult.idNumber);
  EXPECT_THAT(AuthData::GetPi(), SizeIs(38));
  EXPECT_EQ(UserData::GetData(true).idNumber, kAdult.idNumber);
  EXPECT_FALSE(Preferences::HasKey("AuthenticationNonage"));
  using std::filesystem::perms;
  EXPECT_EQ(status(Preferences::File()).permissions(), perms::owner_read | perms::owner_write);

  // Counts requests of every kind: after the restart neither the identity nor the holidays may be
  // asked for again.
  const std::size_t requests = server.Requests().size();
  Play("restart\nwait 12");
  EXPECT_TRUE(GameTakesTaps());
  EXPECT_THAT(server.Requests(), SizeIs(requests));
}

TEST_F(VerificationTest, APendingAnswerIsAskedForAgainEvenOverAPausedGame) {
  // With scaled time stopped, the pauses between queries must run on unscaled time, or the check
  // would not end.
  Time::SetScale(0);
  EXPECT_EQ(Submit(kSlowAdult), "");
  EXPECT_EQ(Queries(), 3);
  EXPECT_EQ(AuthData::GetName(), kSlowAdult.name);
  EXPECT_FALSE(IsOpen("Pop_Authentication"));
}

TEST_F(VerificationTest, EveryCheckGetsTenQueries) {
  const auto pendFor = [this](int answers) {
    server.Configure(Json{{"real_name", {{"people", {{kAdult.idNumber, {{"pending", answers}}}}}}}}.dump());
  };
  // The check's own reply uses up one pending answer and ten queries use up ten more, so 11 end in
  // failure. With 10 the tenth query brings the result, provided the second check counts its
  // queries from zero.
  pendFor(11);
  EXPECT_EQ(Submit(kAdult), "实名认证失败,请检查姓名与身份证号");
  EXPECT_EQ(Queries(), 10);
  pendFor(10);
  EXPECT_EQ(Submit(kAdult), "");
  EXPECT_TRUE(Authentication_Flow::isAuth());
}

TEST_F(VerificationTest, FailuresGiveTheirToastsAndLeaveTheFormUsable) {
  const std::string wrong = "实名认证失败,请检查姓名与身份证号码 \r\n Code:";
  // With 17 characters the number is turned down before any request goes out.
  EXPECT_EQ(Submit({kAdult.name, kAdult.idNumber.substr(1)}), wrong + "-2");
  EXPECT_THAT(server.Requests("/idcard"), IsEmpty());
  EXPECT_EQ(Submit({kAdult.name, kSlowAdult.idNumber.substr(0, 17) + "0"}), wrong + "0");
  // 18 characters but 54 bytes in UTF-8: it gets 2001, not the -2 of a number that is too short.
  EXPECT_EQ(Submit({kAdult.name, "一二三四五六七八九一二三四五六七八九"}), wrong + "2001");
  EXPECT_FALSE(GameTakesTaps()) << "the toast has switched the mask off";

  // An error reply that quotes the identity must stay out of the log.
  const Json body{{"errcode", 1001}, {"errmsg", kAdult.name + kAdult.idNumber}};
  server.Configure(Json{{"faults", {{"/idcard", {{"body", body}}}}}}.dump());
  EXPECT_EQ(Submit(kAdult), wrong + "1001");
  EXPECT_FALSE(Authentication_Flow::isAuth());

  server.Configure("{}");
  EXPECT_EQ(Submit(kAdult), "");
  EXPECT_TRUE(GameTakesTaps());
}

TEST_F(VerificationTest, ADeadRelayGivesItsToastEachTimeEvenOverAPausedGame) {
  server.Stop();
  Time::SetScale(0);
  for (int press = 0; press < 2; ++press)
    EXPECT_EQ(Submit(kAdult), "实名认证失败,请检查您的网络 \r\n Code:-1");
  EXPECT_FALSE(Authentication_Flow::isAuth());
}

TEST_F(VerificationTest, AMinorIsStoppedOnASchoolDayAndAgainOnTheNextStart) {
  EXPECT_EQ(Submit(kMinor), "");
  EXPECT_EQ(Preferences::GetInt("AuthenticationNonage"), 5);
  Play("expect shown Pop_NonageTip\nrestart\nexpect shown Pop_NonageTip\nwait 1\nexpect fits");
  // A toast must not lift the mask that keeps the minor out of the game.
  Authentication_Flow::ShowMsg("off with the mask");
  EXPECT_FALSE(GameTakesTaps());
  EXPECT_FALSE(app->IsQuitting());
  Tap(Authentication_Flow::GetChildByName("Pop_NonageTip")->FindDescendant("Btn_Know"));
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(VerificationTest, AnIdentityInTheUserRecordIsOfferedAgain) {
  Submit(kAdult);
  const auto loseThePreferences = [this] {
    // Only the preferences go. The user record keeps the identity, and that brings up the offer
    // after the restart.
    Preferences::DeleteAll();
    Play("restart");
    ASSERT_TRUE(StepUntil([] { return IsOpen("Pop_AlreadyRegister"); }));
  };
  loseThePreferences();
  // The first character of the name and the first four of 18 digits stay readable. The doubled
  // backslash keeps the break inside the expected text, while a single one ends the command.
  Play("expect text cardID 姓名:张** \\n身份证:1100**************\nwait 1\nexpect fits\ntap Btn_Know");
  EXPECT_EQ(AuthData::GetIDNumber(), kAdult.idNumber);
  // The user record gives back the name and number but no pi, and the game opens all the same.
  EXPECT_EQ(AuthData::GetPi(), "");
  EXPECT_TRUE(GameTakesTaps());

  loseThePreferences();
  Play("wait 1\ntap Btn_Cancel");
  EXPECT_EQ(Submit(kSlowAdult), "");
  EXPECT_EQ(UserData::GetData(true).idName, kSlowAdult.name);
  EXPECT_TRUE(GameTakesTaps());
}

}  // namespace
