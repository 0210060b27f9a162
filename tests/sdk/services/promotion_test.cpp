#include "engine/assets/sprite.h"
#include "sdk/identity/auth_data.h"
#include "sdk/overlay/overlay.h"
#include "sdk/promotion/picture_cache.h"
#include "sdk/promotion/pop_self_ad.h"
#include "sdk/promotion/self_ad_request.h"
#include "sdk/remote/remote_config.h"
#include "support/analytics_events.h"
#include "support/dev_server.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace testing;

constexpr const char* kOwnVerification = R"({"HouseAdverts": {"enabled": false}})";

class SelfPromotionTest : public SdkTest {
 protected:
  static Pop_SelfAD* PopUp() {
    const Node* node = Authentication_Flow::GetChildByName("Pop_SelfAD");
    return node ? node->GetComponent<Pop_SelfAD>() : nullptr;
  }
  [[nodiscard]] bool AwaitPicture() {
    return StepUntil([] { return PopUp() && PopUp()->m_AdImage->sprite->size == Vec2{320, 200}; });
  }

  DevServer server{{"promotion"}};
};

TEST_F(SelfPromotionTest, TheServicesOfferWaitsForVerificationAndItsPictureIsKept) {
  Boot(server.Settings(kOwnVerification));
  const auto events = RecordAnalytics();
  SelfADRequest::Init();
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  Wait(9s);
  AuthData::SaveAuthenticationSuc();
  Wait(3.8s);
  EXPECT_EQ(PopUp(), nullptr);
  ASSERT_TRUE(AwaitPicture());
  EXPECT_EQ(PopUp()->m_AppName->text, "Early Shift");

  Tap(PopUp()->node().FindDescendant("Download"));
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/early-shift"));
  EXPECT_THAT(*events, ElementsAre("onSelfAdShow 参数=1", "onSelfAdClick sunrise=1"));
  Tap(PopUp()->node().FindDescendant("Close"));
  EXPECT_EQ(PopUp(), nullptr);

  const std::size_t downloads = server.Requests("/promotion").size();
  SelfADRequest::Init();
  ASSERT_TRUE(AwaitPicture());
  EXPECT_THAT(server.Requests("/promotion"), SizeIs(downloads));
}

TEST_F(SelfPromotionTest, NothingOpensForAnOfferThatIsNotOursIncompleteOrNotOnTheWeb) {
  Boot(server.Settings());
  SelfADRequest::Init();
  Wait(5s);
  EXPECT_THAT(server.Requests(), IsEmpty()) << "without our own verification the service is not asked";

  for (const char* options :
       {R"({"promotion": {"packageName": "com.zelvik.doorstep2"}})", R"({"promotion": {"AppName": null}})",
        R"({"promotion": {"DownUrl": "file:///etc/passwd"}})",
        R"({"promotion": {"ImageUrl": "file:///etc/passwd"}})", R"({"faults": {"/api": {"body": "[]"}}})"}) {
    server.Configure(options);
    const std::size_t asked = server.Requests().size();
    SelfADRequest::AskService();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > asked; }));
    Wait(5s);
    EXPECT_EQ(PopUp(), nullptr) << options;
  }
}

TEST_F(SelfPromotionTest, RemoteEntriesAreLaidOverEachOtherAndAFailedPictureLeavesTheBlank) {
  for (const auto& [language, name] : TextMap{{"ja", "First"}, {"zh", "中文"}}) {
    host.deviceInfo.language = language;
    Boot(server.Settings(R"({"BuildSet": {"channelName": "GooglePlay"}})"));
    SelfADRequest::Init();
    Wait(5s);
    const std::string picture = "https://" + server.Host() + "/missing.png";
    RemoteConfig::allValues()["Self_AD"] = R"({"data": [
        {"packageName": "a,com.zelvik.doorstep,b", "DownUrl": "https://example.com/1", "I18N": [
            {"systemLanguage": "English", "AppName": "First", "ImageUrl": ")" +
                                           picture + R"("},
            {"systemLanguage": "ChineseSimplified", "AppName": "中文", "ImageUrl": ")" +
                                           picture + R"("}]},
        {"packageName": "com.zelvik.doorstep", "DownUrl": "https://example.com/2"},
        {"packageName": "other", "DownUrl": "https://example.com/3"}]})";
    RemoteConfig::isFetchComplete() = true;
    const int failures = TimesLogged("HTTP status 404");
    ASSERT_TRUE(StepUntil([&] { return TimesLogged("HTTP status 404") == failures + 2; }));
    TakeErrors();

    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(PopUp()->m_AppName->text, name);
    EXPECT_EQ(PopUp()->m_AdImage->sprite->name, "promotion_blank");
    Tap(PopUp()->node().FindDescendant("Download"));
  }
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/2", "https://example.com/2"));
}

TEST_F(SdkTest, CachedPicturesKeepTheirNames) {
  EXPECT_EQ(PictureCache::FileOf("https://example.com/a.png"), dataFolder / "822966427.png");
  EXPECT_EQ(PictureCache::FileOf("https://example.com/图😀.png"), dataFolder / "1500743497.png");
}

}  // namespace
