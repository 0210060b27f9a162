/*
 * Follows a player from the start of the game to being verified: agreement first, then the store's
 * own check or the built-in form. The tests call `Init` with a callback that counts game starts,
 * set the flow's shared flags to stand for fetched settings, and step frames for the flow to act
 * on them. A recorder takes the place of the store's native class, so that its calls can be
 * compared in order.
 */
#include "engine/storage/preferences.h"
#include "identity_test.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/tap_tap.h"

using namespace Z_SDK;
using namespace testing;
namespace Flow = Authentication_Flow;

namespace {

class FlowTest : public IdentityTest {
 protected:
  void Init() {
    // The count runs on across boots within a test.
    Flow::Init([this] { ++started; });
  }

  void InitOnTapTap() {
    BootOwn(R"({"BuildSet": {"channelName": "TapTap"}, "AntiAddictionAsset": {"taptapClientID": "client"}})");
    // Registered before `Init`, which sets the store up through this class.
    Bridge::Register(TapTap::kNativeClass, Recorder({"TapTapInit", "TapTapAnti", "leaveGame", "enterGame"}));
    Init();
    // Spares the tests the ten seconds the flow would otherwise wait for the settings.
    Flow::isReqAuthenticationOk() = true;
  }

  int started = 0;
};

TEST_F(FlowTest, AsShippedTheGameStartsAtOnceForAPlaceholderAdult) {
  // `Boot` and not `BootOwn`: this is the build that leaves verifying to others.
  Boot();
  Init();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Flow::isInit());
  EXPECT_TRUE(AuthData::IsAgreement() && Flow::isAuth());
  EXPECT_FALSE(Flow::isNonage());
  EXPECT_EQ(AuthData::GetName(), "TapTap实名");
}

TEST_F(FlowTest, TheChannelDecidesWhoVerifies) {
  // Channel, whether the player is verified here, and whether the player counts as verified from
  // the start. Oppo and Honor are neither.
  const std::tuple<std::string, bool, bool> cases[] = {
      {"TapTap", true, false},  {"IOS_CN", true, false},    {"HYKB", true, false},
      {"Oppo", false, false},   {"Honor", false, false},    {"GooglePlay", false, true},
      {"Infinix", false, true}, {"WhiteFree", false, true},
  };
  for (const auto& [channel, own, exempt] : cases) {
    BootOwn(Json{{"BuildSet", {{"channelName", channel}}}}.dump());
    EXPECT_EQ(AuthData::IsUseAuthUser(), own) << channel;
    EXPECT_EQ(Flow::isAuth(), exempt) << channel;
  }
}

TEST_F(FlowTest, TheFormWaitsTenSecondsForTheSettingsEvenAfterAFaultyStart) {
  // The callback throws after counting. The flow has to go on to the form all the same, without
  // starting the game again.
  Flow::Init([this] {
    ++started;
    throw std::runtime_error("faulty");
  });
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(AuthData::IsAgreement());
  Wait(10s);
  EXPECT_FALSE(IsOpen("Pop_Authentication"));
  Wait(1.1s);
  EXPECT_TRUE(IsOpen("Pop_Authentication"));
  EXPECT_EQ(started, 1);
}

TEST_F(FlowTest, OffAndroidTheGameWaitsForTheAgreement) {
  host.deviceInfo.platform = RuntimePlatform::Windows;
  BootOwn();
  // A stored value that makes no sense must not pass for an agreement.
  Preferences::SetString("IsAgreement", "x");
  Init();
  Flow::isReqAuthenticationOk() = true;
  TapOn("Btn_Refuse");
  // Refusing leaves the pop-up open, so it can be refused again, with a notice each time.
  TapOn("Btn_Refuse");
  EXPECT_THAT(Toasts(), ElementsAre("须同意才能进入游戏", "须同意才能进入游戏"));
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(IsOpen("Pop_Authentication"));
  TapOn("Btn_Permissions");
  EXPECT_EQ(started, 1);
  Frames(2);
  EXPECT_TRUE(IsOpen("Pop_Authentication"));

  BootOwn();
  Init();
  // The agreement outlives the boot, so this start needs no tap and brings the count to 2.
  EXPECT_EQ(started, 2);
}

TEST_F(FlowTest, TheStoresCheckRunsUntilItPasses) {
  InitOnTapTap();
  Frames(3);
  const std::string first = TapTap::GetUserID();
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  // None of these lets the player in. Together they bring two more checks, one for the same user
  // and then one for a new ID.
  for (const char* code : {"9002", "1030", "nonsense", "1001"}) SendNative("TapTap", "AntiState", code);
  EXPECT_NE(TapTap::GetUserID(), first);
  PauseAndResume();
  const auto check = [](const std::string& user) { return "TapTapAnti(" + user + ")"; };
  EXPECT_THAT(nativeCalls, ElementsAre("TapTapInit(client)", check(first), check(first),
                                       check(TapTap::GetUserID()), "leaveGame()", "enterGame()"));
  EXPECT_FALSE(Flow::isAuth() || IsOpen("Pop_Authentication"));

  SendNative("TapTap", "AntiState", "500");
  EXPECT_TRUE(Flow::isAuth() && !Flow::isNonage());
  SendNative("TapTap", "NativeLoginCallBack", "secret token");
  EXPECT_EQ(TimesLogged("Login Info"), 1);
  EXPECT_EQ(TimesLogged("secret token"), 0);
}

TEST_F(FlowTest, TheSettingsCanDemandOurOwnForm) {
  InitOnTapTap();
  // Set after `Init` but before a frame has run: the store's SDK is set up by then, and its check
  // must still give way to the form.
  Flow::isUseSelf() = true;
  Frames(3);
  EXPECT_TRUE(IsOpen("Pop_Authentication"));
  EXPECT_THAT(nativeCalls, ElementsAre("TapTapInit(client)"));
}

TEST_F(FlowTest, AStoreThatIsMissingOrUnconfiguredVerifiesNobody) {
  BootOwn(R"({"BuildSet": {"channelName": "TapTap"}})");
  Init();
  // Longer than the wait for the settings, so a late way in would show.
  Wait(12s);
  EXPECT_THAT(Alerts(), ElementsAre("Error|没有在AntiAddictionAsset中配置TapTap ClinetID"));
  EXPECT_EQ(TimesLogged("初始化TapTap失败"), 1);
  EXPECT_FALSE(TapTap::Instance().isInit || Flow::isAuth());
}

}  // namespace
