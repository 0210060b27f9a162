/*
 * Opens the notices a player reads before playing and checks their words, the native calls and
 * addresses they cause, and when they close. A test opens a notice, lets time pass, reads its
 * labels through ShownTexts and taps its buttons; ShownTexts also fails the test for a label that
 * does not fit or lacks glyphs. The counter closed follows the permission pop-up's callback, which
 * must run once even if an answer comes late. Policy links lead to the shipped texts, or to the
 * browser when the settings give addresses.
 */
#include "engine/ui/scroll_view.h"
#include "identity_test.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/notices/pop_age_tip.h"
#include "sdk/identity/notices/pop_content_tip.h"
#include "sdk/identity/notices/pop_permissions_request.h"
#include "sdk/identity/real_name/pop_authentication.h"

using namespace Z_SDK;
using namespace testing;

namespace {

const std::string kRead = "android.permission.READ_EXTERNAL_STORAGE",
                  kWrite = "android.permission.WRITE_EXTERNAL_STORAGE",
                  kPhone = "android.permission.READ_PHONE_STATE";

class NoticesTest : public IdentityTest {
 protected:
  Pop_PermissionsRequest& AskForPermissions() {
    auto& popUp = Pop_PermissionsRequest::Open(nullptr);
    // "unknown" is in the list to be passed over: the tests expect no row for it, no request and
    // no wait for its answer.
    popUp.OnOpen({kRead, "unknown", kPhone, kWrite}, [this] { ++closed; });
    popUp.OnRefreshUI();
    return popUp;
  }

  static std::vector<std::string> ShownTexts(AnyNode node) {
    std::vector<std::string> texts;
    for (const Text* label : playtest::ShownLabels(*node)) {
      EXPECT_TRUE(label->Fits() && label->MissingGlyphs().empty()) << label->text;
      texts.push_back(label->text);
    }
    return texts;
  }

  int closed = 0;
};

TEST_F(NoticesTest, AgreeingAsksForTheDescribedPermissions) {
  SupplyClass("com.zelvik.sdk.AppUtils", {"requestPermissions"});
  auto& popUp = AskForPermissions();
  // The helper has refreshed once already. A second refresh must not add rows: read and write
  // share the storage row, so three known permissions give two pairs of title and text.
  popUp.OnRefreshUI();
  Wait(1s);
  EXPECT_THAT(ShownTexts(popUp.Tran_PermissionsContent), ElementsAre("存储", _, "设备信息", _));
  EXPECT_THAT(ShownTexts(popUp.Tran_Empty), IsEmpty());
  TapOn("Btn_Permissions");
  EXPECT_THAT(nativeCalls, ElementsAre("requestPermissions(" + kRead + "," + kPhone + "," + kWrite + ")"));
  EXPECT_TRUE(AuthData::IsAgreement());
  EXPECT_EQ(closed, 1);
}

TEST_F(NoticesTest, TheLastPermissionsAnswerClosesThePopUpOnce) {
  auto& popUp = AskForPermissions();
  // Kept apart from popUp, because one more answer is sent through it after the pop-up has closed.
  const auto platform = popUp.permissionCallbacks;
  platform->onPermissionGranted(kRead);
  platform->onPermissionDeniedAndDontAskAgain(kPhone);
  EXPECT_EQ(closed, 0);
  // The third answer to three known permissions, so this one closes the pop-up. The late answer
  // further down must not raise closed to 2.
  platform->onPermissionDenied(kWrite);
  EXPECT_THAT(popUp.den, ElementsAre(kPhone, kWrite));
  Frames();
  platform->onPermissionGranted(kWrite);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsOpen("Pop_PermissionsRequest"));
}

TEST_F(NoticesTest, ThePolicyTextsShowWithoutTheSdksFontAndScroll) {
  for (const auto& [type, title, words] :
       {std::tuple(1, "隐私政策", "本政策"), std::tuple(2, "用户协议", "条款")}) {
    auto& popUp = Pop_ContentTip::Open(type);
    Frames(2);
    EXPECT_THAT(ShownTexts(popUp), ElementsAre(title, HasSubstr(words), _));
    Drag({360, 500}, {360, 900});
    EXPECT_GT(popUp.node().GetComponentsInChildren<ScrollView>().at(0)->NormalizedPosition(), 0);
    TapOn("Btn_Know");
    EXPECT_FALSE(IsOpen("Pop_ContentTip"));
  }
}

TEST_F(NoticesTest, AGivenTextReplacesTheAgeAdvice) {
  Authentication_Flow::OpenAgeTip("16+");
  Wait(1s);
  EXPECT_THAT(ShownTexts(Pop_AgeTip::instance()->m_Text), ElementsAre("16+"));
}

TEST_F(NoticesTest, WithoutAddressesTheLinksOpenTheShippedTexts) {
  const auto links = [](AnyNode popUp) { return ShownTexts(popUp->FindDescendant("Links")); };
  const auto readsThrough = [this](const char* link, const char* title, const char* words) {
    TapOn(link);
    Node* tip = Authentication_Flow::GetChildByName("Pop_ContentTip");
    // ASSERT_TRUE returns from the lambda only, so the test still goes on with the next link.
    ASSERT_TRUE(tip) << link;
    EXPECT_THAT(ShownTexts(tip), ElementsAre(title, HasSubstr(words), _));
    TapOn("Btn_Know");
    EXPECT_FALSE(IsOpen("Pop_ContentTip"));
  };

  auto& agreement = Pop_PermissionsRequest::Open(nullptr);
  Wait(1s);
  EXPECT_THAT(links(agreement), ElementsAre("《用户协议》", "《隐私政策》"));
  readsThrough("Terms", "用户协议", "条款");
  readsThrough("Privacy", "隐私政策", "本政策");
  TapOn("Btn_Permissions");

  Pop_Authentication::IfNeedOpen(nullptr, false);
  Wait(1s);
  EXPECT_THAT(links(*Pop_Authentication::instance()), ElementsAre("《用户协议》", "《隐私政策》"));
  readsThrough("Privacy", "隐私政策", "本政策");
  EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(NoticesTest, LinksOpenTheirPages) {
  BootOwn(R"({"BuildSet": {"termsUrl": "https://example.com/t", "privacyUrl": "https://example.com/p"},
              "IdentityService": {"minorsNoticeUrl": "https://example.com/m"}})");
  Pop_Authentication::IfNeedOpen(nullptr, false);
  // The text and the icon of the minors' notice share one address, hence /m twice.
  for (const char* link : {"Terms", "Privacy", "MinorsText", "MinorsIcon"}) TapOn(link);
  EXPECT_THAT(host.openedUrls, ElementsAre(EndsWith("/t"), EndsWith("/p"), EndsWith("/m"), EndsWith("/m")));
  EXPECT_FALSE(IsOpen("Pop_ContentTip"));
}

}  // namespace
