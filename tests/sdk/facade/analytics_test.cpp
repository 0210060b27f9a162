/*
 * Checks what the analytics facade sends to its vendors, by registering recording objects under
 * the names of the vendors' native classes and comparing the calls they receive. StartOn boots
 * with a channel and a record, registers those classes and then starts the SDK, while Confirm
 * plays the vendor's answer that releases events held back until then. The recorders share one
 * list, which TakeCalls empties, so an expectation covers just the calls since the last one taken.
 */
#include "core/crypto/digest.h"
#include "core/platform/channel.h"
#include "core/tools/device_tools.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/analytics/talking_data.h"
#include "sdk/analytics/talking_data_android.h"
#include "sdk/analytics/vendor_start_up.h"
#include "sdk/facade/zsdk.h"
#include "support/native_calls.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace testing;

class Analytics : public SdkTest {
 protected:
  /// Starts the services on that channel, with the vendors' classes scripted.
  void StartOn(const std::string& channel, const std::string& record = R"({"TalkingDataAppId": "app"})") {
    Boot(R"({"BuildSet": {"channelName": ")" + channel + R"("}, "AnalyzeAsset": )" + record + "}");
    Script(TalkingData_Android::TALKINGDATA_CLASS,
           {"init", "onEvent", "setGlobalKV", "removeGlobalKV", "getDeviceId"});
    Script("java.util.HashMap", {"put"});
    Bridge::Register(AnalyzeInit::kCrashReporterClass, RecordingObject(calls, {"init"}));
    // The classes have to be registered by now, because Init may call a vendor at once: on
    // GooglePlay it already sends init('app','GooglePlay').
    ZSDK::Instance().Init();
  }
  void Confirm() { SendNative("NativeCallBack", "onTalkingDataIntSuc"); }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  void Script(const std::string& className, const std::vector<std::string>& methods) {
    // The code under test gets this instance when it calls "new", so what it does with the object
    // lands in the shared list. Its getDeviceId answers "vendor-id".
    NativeValue instance = RecordingObject(calls, methods, "vendor-id");
    Bridge::Register(className, NativeObject::Make({{"new", [=](const NativeArgs&) { return instance; }}}));
  }

  std::vector<std::string> calls;
};

TEST_F(Analytics, EventsWaitForTheConfirmationAndGoOutOnceInOrder) {
  StartOn("GooglePlay");
  AnalyticsGA::OnEvent("first", {{"whole", 1}, {"number", 1.5}});
  AnalyticsGA::OnEvent("empty", AnalyticsParameters());
  AnalyticsGA::ChapterCompleted("2");
  EXPECT_THAT(TakeCalls(), ElementsAre("init('app','GooglePlay')"));

  bool completed = false;
  INewAnalytics::Shared().OnInitComplete = [&] { completed = true; };
  Confirm();
  // The event with empty parameters leaves no trace, and the other two keep their order. The
  // integer 1 goes out as the text '1', while 1.5 stays a number.
  EXPECT_THAT(TakeCalls(), ElementsAre("put('whole','1')", "put('number',1.5)", "onEvent('first',_)",
                                       "put('触发条件','1')", "onEvent('Chapter2_Completed',_)"));
  EXPECT_TRUE(completed);
  // A repeated confirmation finds nothing left to send.
  Confirm();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  AnalyticsGA::OnEvent("later", "key", "value");
  TalkingDataGA::SetGlobalKV("level", 3);
  TalkingDataGA::RemoveGlobalKV("level");
  EXPECT_THAT(TakeCalls(), ElementsAre("put('key','value')", "onEvent('later',_)", "setGlobalKV('level',3)",
                                       "removeGlobalKV('level')"));
}

TEST_F(Analytics, OnlyANewHighestLevelAndReportsWithAnIdAreSent) {
  StartOn("GooglePlay");
  Confirm();
  TakeCalls();
  // Of the levels 2, 2 and 1 just the first is news: the second equals the highest so far and the
  // third lies below it. SkipGame with an empty id is dropped too.
  for (const int level : {2, 2, 1}) AnalyticsGA::SetLevel(level);
  AnalyticsGA::SkipGame("");
  AnalyticsGA::BuyTip("5_1");
  EXPECT_THAT(TakeCalls(), ElementsAre("put('Level','2')", "onEvent('等级',_)", "put('购买提示','5_1')",
                                       "onEvent('看广告',_)"));
}

TEST_F(Analytics, ASinkHearsAShortEventInBothFormsAndNoFixedReport) {
  struct Sink : IAnalytics {
    void Init() override {}
    void OnEvent(const std::string& id) override { heard += id + "() "; }
    void OnEvent(const std::string& id, const std::string& value) override {
      heard += id + "(" + value + ") ";
    }
    void OnEvent(const std::string& id, const AnalyticsParameters&) override { heard += id + "{} "; }
    std::string heard;
  };
  const auto sink = std::make_shared<Sink>();
  AnalyticsGA::RegisterAnalytics(sink);
  // An event without parameters reaches the sink twice, first with a parameter list and then in
  // the short form, so "a" is heard as "a{} a()". No Confirm is sent in this test, so a sink does
  // not wait for the vendor's answer.
  AnalyticsGA::OnEvent("a");
  AnalyticsGA::OnEvent("b", "v");
  AnalyticsGA::OnWatchIntAds();
  EXPECT_EQ(sink->heard, "a{} a() b{} b(v) ");
}

TEST_F(Analytics, AnUnverifiedPlayerIsNotReportedUntilTheStartIsAskedFor) {
  StartOn("TapTap");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // On TapTap starting the SDK sends nothing to the vendor. The explicit request does, and
  // repeating it changes nothing.
  TalkingDataInit::Init();
  TalkingDataInit::Init();
  EXPECT_THAT(TakeCalls(), ElementsAre("init('app','TapTap')"));

  StartOn("ZUD");
  EXPECT_THAT(TakeCalls(), ElementsAre("init('app','ZUD_" + Tools::GetZUDChannel() + "')"));
}

TEST_F(Analytics, TheDeviceIdIsTheVendorsExceptWhereTheChannelForbidsIt) {
  StartOn("TapTap");
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), "vendor-id");
  EXPECT_EQ(Tools::GetTkID(), Md5Hex("vendor-id"));
  // Both lookups together cost a single call to the vendor.
  EXPECT_THAT(TakeCalls(), ElementsAre("getDeviceId()"));

  // On Honor the vendor hears nothing, even after an explicit start, a confirmation and an event.
  // The device id is then the MD5 of the host's unique id.
  StartOn("Honor");
  TalkingDataInit::Init();
  Confirm();
  AnalyticsGA::OnEvent("event");
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), Md5Hex(host.deviceInfo.uniqueId));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Analytics, VendorsThatCannotStartOnlyWarn) {
  // This record has no TalkingData id, which is merely logged, and a Umeng key, which raises an
  // alert. Bugly starts all the same.
  StartOn("GooglePlay", R"({"BuglyAppID": "crash", "UmengAppKey": "umeng-key"})");
  EXPECT_THAT(TakeCalls(), ElementsAre("init('crash')"));
  EXPECT_THAT(Alerts(), ElementsAre(HasSubstr("友盟")));
  EXPECT_EQ(TimesLogged("TalkingData 未配置跳过加载"), 1);
  EXPECT_EQ(TimesLogged("友盟") + TimesLogged("umeng-key"), 0);

  // In dev mode Bugly is skipped with a log line, so the same record now leads to no vendor call.
  Tools::SetDev(true);
  AnalyzeInit::Init();
  EXPECT_EQ(TimesLogged("=== Dev模式不初始化Bugly   BuglyAppID:crash"), 1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Analytics, AbsentVendorClassesDoNotStopTheStartUp) {
  // Boot is used without StartOn, so no vendor class is registered here. Each of the two
  // configured vendors gives one error, and the start still completes.
  Boot(R"({"BuildSet": {"channelName": "GooglePlay"},
           "AnalyzeAsset": {"TalkingDataAppId": "app", "BuglyAppID": "crash"}})");
  ZSDK::Instance().Init();
  EXPECT_TRUE(ZSDK::Instance().IsSdkInit());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TalkingDataAG"), HasSubstr("Bugly")));
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), Md5Hex(host.deviceInfo.uniqueId));
}

}  // namespace
