/*
 * Checks the SDK's facade in a running app: its start, the alert about a missing network, messages
 * from the native side, and helpers that depend on the channel. ZSDK::Instance() is the shared
 * object behind most tests, and a new Boot begins another run, which still finds the saved user
 * data. Native alerts form a queue: Alerts lists those still open, and AnswerAlert answers the
 * first.
 */
#include "sdk/facade/zsdk.h"

#include "assets/asset.h"
#include "core/events/event_center.h"
#include "core/tools/device_tools.h"
#include "core/zip/archive.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "sdk/facade/channel_active.h"
#include "sdk/facade/game_link.h"
#include "sdk/overlay/zv_loading.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace testing;

using Facade = SdkTest;

TEST_F(Facade, CountsOneStartPerRunAndThePlayTimeInSteps) {
  ZSDK::Instance().Init();
  // A second Init must neither log nor count another start.
  ZSDK::Instance().Init();
  Wait(12s);
  EXPECT_EQ(TimesLogged("ZSDK IsSdkInit true"), 1);
  EXPECT_EQ(ZSDK::Instance().node().FindChild("NativeCallBack"), Scene::Find("NativeCallBack"));

  // The figures are read in a new run, so they come from what was saved. Play time is booked in
  // steps, which is why 12 seconds of waiting read as 15.
  Boot();
  EXPECT_EQ(UserData::GetData().startCount, 1);
  EXPECT_EQ(UserData::GetData().gameTotalTime, 15);
}

TEST_F(Facade, TheNetworkAlertWaitsForTheCheckThenShowsOnceAndQuits) {
  host.networkReachable = false;
  // Creating the instance is not enough: until StartNetWorkCheck is set, ten seconds offline raise
  // no alert.
  ZSDK::Instance();
  Wait(10s);
  EXPECT_THAT(Alerts(), IsEmpty());

  ZSDK::Instance().StartNetWorkCheck = true;
  Wait(3s);
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("Network error|Please enable network")));
  Wait(10s);
  EXPECT_THAT(Alerts(), SizeIs(1));
  // The app quits on the answer, not when the alert appears.
  EXPECT_FALSE(app->IsQuitting());
  AnswerAlert();
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(Facade, AnAlertWaitsForTheOneBeforeAndKeepsItsOwnAnswer) {
  host.networkReachable = false;
  ZSDK::Instance().StartNetWorkCheck = true;
  Tools::ShowNativeAlert("警告", "未配置 A_GDT 相关ID", "确定");
  ZSDK::CheckAndShowNetworkError();
  EXPECT_THAT(Alerts(), ElementsAre("警告|未配置 A_GDT 相关ID", StartsWith("Network error")));
  // This answers the alert about the ids, which must not trigger the quitting that belongs to the
  // network alert behind it.
  AnswerAlert();
  EXPECT_FALSE(app->IsQuitting());
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("Network error")));
  AnswerAlert();
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(Facade, TheNetworkAlertSpeaksTheSystemsLanguage) {
  host.networkReachable = false;
  // German has no text of its own here and gets the English one.
  for (const auto& [language, title] :
       {std::pair{"zh", "网络错误"}, {"ja", "ネットワークエラー"}, {"de", "Network error"}}) {
    host.deviceInfo.language = language;
    Boot();
    ZSDK::Instance().StartNetWorkCheck = true;
    ZSDK::CheckAndShowNetworkError();
    EXPECT_THAT(Alerts(), ElementsAre(StartsWith(title)));
  }
}

TEST_F(Facade, ReceivesTheNativeSidesMessages) {
  ZSDK& sdk = ZSDK::Instance();
  SendNative("Z_SDK", "AlertCallBack", "1");  // nobody listens yet
  SendNative("Z_SDK", "UnZipCallBack", "1");
  SendNative("Z_SDK", "PrivacyCall");
  EXPECT_EQ(Preferences::GetInt("GamePrivacyOk"), 1);

  std::string heardId;
  // The id travels as a std::string inside std::any. With another type in it the any_cast would
  // throw.
  EventCenter::AddEvent(&sdk, EventCenterName::IDFA,
                        [&](const std::any& id) { heardId = std::any_cast<std::string>(id); });
  SendNative("Z_SDK", "IdafCallBack", "ad-id");
  EXPECT_EQ(heardId, "ad-id");
  EXPECT_EQ(Tools::IOSADFA(), "ad-id");

  std::vector<bool> results;
  sdk.OnUnZipCallBack = [&](bool ok, const std::string&) { results.push_back(ok); };
  SendNative("Z_SDK", "UnZipCallBack", "1");
  // "1" is the word for success, and "true" counts as a failure.
  SendNative("Z_SDK", "UnZipCallBack", "true");
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(Facade, AnOpenPopUpTakesTheMatchingFontOfALateBundle) {
  std::filesystem::create_directories(temp / "font/fonts");
  WriteFileAtomically(temp / "font/index.json", R"({"sprites": {}})");
  // Two fonts go into the bundle, so that the label has a wrong one to pick.
  for (const char* name : {"Antique", "MyHanSans"}) WriteFileAtomically(temp / "font/fonts" / name, "glyphs");
  PackFolder(temp / "font", temp / "font.zip", {});

  // The spinner opens before the bundle exists, so its label starts without a font. It has to
  // receive one while open, within two frames of RegisterAB.
  ZVLoading::Show("wait");
  const Text& label = *Scene::FindComponent<ZVLoading>()->m_Text;
  Asset::Init();
  Wait(1s);
  EXPECT_EQ(label.font, nullptr);

  const BundlePtr bundle = Bundle::Open(temp / "font.zip");
  Asset::RegisterAB("font", bundle);
  Frames(2);
  ASSERT_NE(label.font, nullptr);
  EXPECT_EQ(label.font, bundle->Load<Font>("MyHanSans"));
}

TEST_F(Facade, ChannelActiveShowsItsNodeOnlyOnATickedChannelThatCounts) {
  for (const auto& [channel, shown] :
       {std::pair{"GooglePlay", true}, {"TapTap", false}, {"Samsung", false}}) {
    Boot(R"({"BuildSet": {"channelName": ")" + std::string(channel) + "\"}}");
    auto active = std::make_unique<ChannelActive>();
    // Samsung is ticked like GooglePlay and its node still stays hidden, so a tick alone does not
    // decide. The ticks are set before the component joins its node, because the result is read
    // right after.
    active->GooglePlay = active->Samsung = true;
    EXPECT_EQ(Node::Create("Badge").AddComponent(std::move(active)).node().active(), shown) << channel;
  }
}

TEST_F(Facade, GameLinkOpensOnlyThePagesOfTheRunningChannel) {
  for (const std::string channel : {"Oppo", "HYKB", "TapTap", "GooglePlay"}) {
    Boot(R"({"GameLink": {"TapTap": {"game": "https://t/game", "developer": "https://t/dev"},
                          "GooglePlay": {"developer": "https://g/dev"}},
             "BuildSet": {"channelName": ")" +
         channel + "\"}}");
    // HasLink speaks for the game page: GooglePlay has a developer page alone and answers false,
    // though OpenMoreGame still works there. Oppo and HYKB have no entry and open nothing.
    EXPECT_EQ(GameLink::HasLink(), channel == "TapTap");
    GameLink::OpenLink();
    GameLink::OpenMoreGame();
  }
  EXPECT_THAT(host.openedUrls, ElementsAre("https://t/game", "https://t/dev", "https://g/dev"));
}

}  // namespace
