/*
 * Checks where configuration records are looked for and what a missing or damaged one leads to.
 * Boot and Resources::Override place JSON under resource names, and the asset classes then search
 * for it by platform, channel and bare name. Records differ in whether the bare name counts and in
 * whether a miss is remembered, raises an alert or yields defaults, so a rule seen for one does
 * not hold for the next.
 */
#include "engine/assets/resources.h"
#include "sdk/ads/ad_base.h"
#include "sdk/ads/ad_const.h"
#include "sdk/config/ad_network_assets.h"
#include "sdk/config/analytics_assets.h"
#include "sdk/config/store_assets.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace testing;

using Records = SdkTest;

TEST_F(Records, TheAnalyticsRecordOfThePlatformAndChannelGoesFirst) {
  using enum RuntimePlatform;
  // Oppo has no record of its own and Vivo's is malformed, so both end at the bare one. IOS_CN has
  // two and takes ZSDK/IOS_CN before ZSDK/IOS/IOS_CN, while IOS_EN has just the longer path. On
  // Windows the record under ZSDK/Windows is passed over.
  const std::tuple<RuntimePlatform, std::string, std::string> cases[] = {
      {Android, "TapTap", "android"}, {Android, "Oppo", "bare"}, {Android, "Vivo", "bare"},
      {IPhone, "IOS_CN", "channel"},  {IPhone, "IOS_EN", "ios"}, {Windows, "TapTap", "bare"}};
  for (const auto& [platform, channel, found] : cases) {
    host.deviceInfo.platform = platform;
    Boot(R"({"AnalyzeAsset": {"UmengChannel": "bare"},
             "ZSDK/Android/TapTap/AnalyzeAsset": {"UmengChannel": "android"},
             "ZSDK/Android/Vivo/AnalyzeAsset": "{malformed",
             "ZSDK/Windows/TapTap/AnalyzeAsset": {"UmengChannel": "windows"},
             "ZSDK/IOS_CN/AnalyzeAsset": {"UmengChannel": "channel"},
             "ZSDK/IOS/IOS_CN/AnalyzeAsset": {"UmengChannel": "ios"},
             "ZSDK/IOS/IOS_EN/AnalyzeAsset": {"UmengChannel": "ios"},
             "BuildSet": {"channelName": ")" +
         channel + "\"}}");
    EXPECT_EQ(AnalyzeAsset::GetConfig()->UmengChannel, found) << channel;
  }
}

TEST_F(Records, AMissIsKeptForAnalyticsButNotForBeacon) {
  Boot(R"({"AnalyzeAsset": null, "BeaconAsset": {"AppKey": "bare"}})");
  EXPECT_EQ(AnalyzeAsset::GetConfig(), nullptr);
  // The bare BeaconAsset is present but does not count, unlike the bare AnalyzeAsset in the test
  // above.
  EXPECT_EQ(BeaconAsset::GetConfig(), nullptr);

  // Both records turn up after the first lookup. The analytics miss was remembered and stays,
  // while the beacon is searched for again and found.
  Resources::Override("AnalyzeAsset", "{}");
  Resources::Override("ZSDK/Android/Other/BeaconAsset", "{}");
  EXPECT_EQ(AnalyzeAsset::GetConfig(), nullptr);
  EXPECT_NE(BeaconAsset::GetConfig(), nullptr);
}

TEST_F(Records, IdsOfAVendorThatIsNotBuiltInRaiseAnAlert) {
  const AnalyzeAsset harmless{.TalkingDataAppId = "id", .UmengChannel = "c", .GDTActionChannel = "c"};
  // One field for each of the three checks, so each fails on its own account. A missing record
  // passes, as do the ids in the harmless one.
  const AnalyzeAsset useless{.UmengAppKey = "k", .GDTActionSecretKey = "s", .BDActionAppName = "n"};
  for (const auto check :
       {AnalyzeAsset::CheckUmeng, AnalyzeAsset::CheckGDTAction, AnalyzeAsset::CheckBDAction}) {
    EXPECT_TRUE(check(nullptr));
    EXPECT_TRUE(check(&harmless));
    EXPECT_FALSE(check(&useless));
  }
  const BeaconAsset beacon{.AppKey = "k"};
  EXPECT_FALSE(BeaconAsset::CheckBeacon(&beacon));
  EXPECT_THAT(Alerts(), ElementsAre("警告|你配置了友盟统计ID,但是你没有使用宏定义", HasSubstr("广点通"),
                                    HasSubstr("数说"), HasSubstr("腾讯灯塔")));
}

TEST_F(Records, ANetworksRecordComesWithItsJsonOrRaisesAnAlert) {
  Boot(R"({"ZSDK/Android/Other/M233Asset": {"AdAppId": "mine"}, "M233Asset": {"AdAppId": "bare"},
           "TopOnAsset": {"ios": {"appId": "nested"}}})");
  std::string json;
  EXPECT_TRUE(AdBase::GetConfig<M233Asset>("M233Asset", json));
  // The channel's record wins over the bare one. The JSON also holds fields that the record never
  // set, such as InterteristalCodeID, filled with their defaults.
  EXPECT_THAT(json, StartsWith(R"({"AdAppId":"mine","InterteristalCodeID":"999000003",)"));
  EXPECT_EQ(AdBase::GetConfig<TopOnAsset>("TopOnAsset", json).value().ios.appId, "nested");
  AdBase::CheckID(ADTYPE::A_GDT, {"a", "b"});
  EXPECT_THAT(Alerts(), IsEmpty());

  EXPECT_FALSE(AdBase::GetConfig<VivoAsset>("VivoAsset", json));
  // A miss overwrites the text with "{}", so nothing of the TopOn record read before remains.
  EXPECT_EQ(json, "{}");
  // One empty id among filled ones is enough for the alert.
  AdBase::CheckID(ADTYPE::A_GDT, {"a", ""});
  EXPECT_THAT(Alerts(), ElementsAre("警告|没找到广告配置文件: Resources/ZSDK/Android/Other/VivoAsset",
                                    "警告|未配置 A_GDT 相关ID"));
}

TEST_F(Records, TheStoresRecordsGiveNothingUntilTheyAreSet) {
  EXPECT_EQ(PGSIDAsset::GetPGSID(), std::nullopt);
  EXPECT_EQ(MiniGameCfgAsset::GetCfg(), nullptr);

  Resources::Override("PGSIDAsset", R"({"GooglePlayGameServerID": "server"})");
  // The type picks the nested record that GetCfg returns, here BytenMiniCfg for 2.
  Resources::Override("MiniGameCfgAsset", R"({"type": 2, "BytenMiniCfg": {"AppID": "byte"}})");
  EXPECT_EQ(PGSIDAsset::GetPGSID(), "server");
  EXPECT_EQ(MiniGameCfgAsset::GetCfg()->AppID, "byte");
}

TEST_F(Records, TheOlderAdvertIdsFallBackToTheirDefaults) {
  Resources::Override("AdConfig",
                      R"({"TT_AdId_Ios": "i", "TT_AdId_Android": "a", "VungleAdIds_Android": ["v"]})");
  AdConst::InitAdConfig();
  EXPECT_EQ(AdConst::TT_AdId(), "a");
  EXPECT_EQ(AdConst::NormalAdCd(), 240);
  // The record lists one id and two come back, the second empty.
  EXPECT_THAT(AdConst::VungleAdIds(), ElementsAre("v", ""));

  // The JSON breaks off in the middle of a string. The ids fall back to empty instead of keeping
  // "a", and the error may not quote the text, which can hold keys.
  Resources::Override("AdConfig", R"({"APPV_KEY": "hush)");
  AdConst::InitAdConfig();
  EXPECT_EQ(AdConst::TT_AdId(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("没有存档！"), Not(HasSubstr("hush")))));
}

}  // namespace
