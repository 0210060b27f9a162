#include "core/platform/platform.h"

#include "core/log/log.h"
#include "core/platform/android_java_class_mgr.h"
#include "core/platform/build_setting.h"
#include "core/platform/channel.h"
#include "core/platform/oppo_audio_source.h"
#include "engine/assets/resources.h"
#include "support/app_test.h"

namespace Z_SDK {
namespace {

using testing::ElementsAre;
using enum ChannelID;

class PlatformTest : public AppTest {
 protected:
  void StartAs(const std::string& channelName, const std::string& package) {
    Restart();
    Resources::Override("BuildSet", R"({"channelName": ")" + channelName + R"("})");
    activity = NativeObject::Make({{"getPackageName", [package](const NativeArgs&) { return package; }}});
    Bridge::Register(
        "com.zelvik.host.Player",
        NativeObject::Make({{"currentActivity", [this](const NativeArgs&) { return activity; }}}));
  }

  static void SupplyAppUtils(NativeObject::Methods methods) {
    const auto make = [methods](const NativeArgs&) { return NativeObject::Make(methods); };
    Bridge::Register("com.zelvik.sdk.AppUtils", NativeObject::Make({{"new", make}}));
  }

  NativeObjectPtr activity;
};

TEST_F(PlatformTest, TheBuildsNameDecidesTheChannelAndThenThePackage) {
  const std::tuple<const char*, const char*, ChannelID> cases[] = {
      {"Vivo", "com.example.huawei", Vivo},     {"40", "com.example.huawei", GooglePlay},
      {"", "com.example.huawei", Other},        {"vivo", "com.example.HuaWei", HuaWei},
      {"Other", "com.example.tt.mini", Xiaomi}, {"None", "com.example.m3839", HYKB},
      {"Other", "com.example.tt", TapTap},      {"Other", "com.example.ggplay", GooglePlay},
      {"Other", "com.taptap", Other},           {"Other", "&IOS&", IOS_CN},
  };
  for (const auto& [name, package, channel] : cases) {
    StartAs(name, package);
    EXPECT_EQ(Tools::Channel(), channel) << name << " " << package;
  }
}

TEST_F(PlatformTest, AResolvedChannelHoldsAndFallsIntoItsGroups) {
  StartAs("ZUD", "com.example.honor");
  EXPECT_TRUE(Tools::IsHardCore() && !Tools::IsMiniGame());
  Resources::Override("BuildSet", R"({"channelName": "Vivo"})");
  BuildSetting::ReLoad();
  EXPECT_EQ(Tools::ChannelName(), "ZUD");
  EXPECT_EQ(Tools::GetZUDChannel(), "Honor");

  Tools::SetChannelID(64);
  EXPECT_TRUE(Tools::IsMiniGame() && !Tools::IsHardCore());
  Tools::SetChannelID(40);
  EXPECT_TRUE(Platform::IsGooglePlay() && Tools::IsGooglePlayOrIOS());
  EXPECT_EQ(Tools::GetZUDChannel(), "GooglePlay");
  Tools::SetChannelID(57);
  EXPECT_EQ(Tools::ChannelName(), "57");
}

TEST_F(PlatformTest, OnlyADebugBuildReports) {
  for (const char* settings : {"", "{broken", R"({"db": 501})", R"({"db": 500})"}) {
    Restart();
    Resources::Override("BuildSet", settings);
    Log::report(settings);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(R"({"db": 500})"));
}

TEST_F(PlatformTest, TheLogDropsInformationAndTagsTheRest) {
  Log::i("forced", true);
  Log::w("Net", "down");
  EXPECT_THAT(LogLines(), ElementsAre("===[Net]==:  down"));
}

TEST_F(PlatformTest, TheVendorsPlayerFadesUntilItIsStoppedOrCompleted) {
  auto& player = Node::Create("Player").AddComponent<OppoAudioSource>();
  player.DOFade(0, 2);
  Wait(0.5s);
  player.DOKill();
  const float stoppedAt = player.volume();
  EXPECT_THAT(stoppedAt, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  Wait(2s);
  EXPECT_EQ(player.volume(), stoppedAt);
  player.DOFade(1, 2);
  player.DOKill(true);
  EXPECT_EQ(player.volume(), 1);
}

TEST_F(PlatformTest, OffAndroidTheBridgeAnswersWithoutAnyNativeClass) {
  host.deviceInfo.platform = RuntimePlatform::Linux;
  auto& android = AndroidJavaClassMgr::Instance();
  EXPECT_EQ(android.GetFreeSpace(), "100");
  EXPECT_TRUE(android.IsMessageNotificationServiceOpen());
  EXPECT_FALSE(android.isAppInstalled("com.example"));
  EXPECT_EQ(android.GetStartTime(), 0);
  EXPECT_EQ(android.GetCurApplication(), nullptr);
  EXPECT_EQ(android.GetPackageName() + android.GetAppVersionCode() + android.GetInternalPath(), "");
  EXPECT_NO_THROW(android.ShowAlert("title", "message", "yes", "no"));
}

TEST_F(PlatformTest, OnAndroidCallsReachTheHelperAndItsFailuresTheCaller) {
  StartAs("", "com.example");
  NativeArgs alert;
  std::vector<std::string> paths = {"/late", "/files", ""};
  SupplyAppUtils({
      {"versionCode", [](const NativeArgs&) { return 12345; }},
      {"ShowAlert", [&](const NativeArgs& args) { return alert = args, NativeValue(); }},
      {"GetInternalPath",
       [&](const NativeArgs&) {
         std::string path = paths.back();
         paths.pop_back();
         return path;
       }},
  });
  auto& android = AndroidJavaClassMgr::Instance();
  EXPECT_EQ(android.GetAppVersionCode(), "12345");
  android.ShowAlert("title", "message", "yes", "no");
  EXPECT_EQ(alert, (NativeArgs{activity, "title", "message", "yes", "no"}));
  for (const char* expected : {"", "/files", "/files"}) EXPECT_EQ(android.GetInternalPath(), expected);

  EXPECT_THROW(android.GetIMEI(), NativeError);
  EXPECT_EQ(android.GetAndroidID(), "");
  EXPECT_FALSE(android.isAppInstalled(""));
}

}  // namespace
}  // namespace Z_SDK
