/*
 * Drives LoginMgr and the Google, Facebook and PGS adapters through native calls that the tests
 * supply, and checks the answers, the log and the player id. Register comes first; on a device the
 * Google adapter then needs some seconds before a login gets through, while in the editor the
 * device id answers at once. The callback in Login puts each id, or "failed", into answers, so a
 * login that does not call back leaves no entry.
 */
#include "core/tools/device_tools.h"
#include "core/user/user_data.h"
#include "identity_test.h"
#include "sdk/identity/sign_in/facebook_auth_adapter.h"
#include "sdk/identity/sign_in/google_login.h"
#include "sdk/identity/sign_in/pgs.h"

using namespace Z_SDK;
using namespace testing;

namespace {

class SignInTest : public IdentityTest {
 protected:
  static void Register() {
    GoogleLogin::Register();
    FacebookAuthAdapter::Register();
    PGS::Register();
  }

  void Login(LoginType type) {
    LoginMgr::Instance().Login(type, [this, type](bool succeeded, const std::optional<LoginInfo>& info) {
      EXPECT_EQ(succeeded, info && info->LoginType == type);
      answers.push_back(info ? info->LoginID : "failed");
    });
  }

  std::vector<std::string> answers;
};

TEST_F(SignInTest, GoogleAnswersWithADigestOfTheAccount) {
  SupplyClass(GoogleAuthAdapter::javaClass, {"Init", "OnSignIn"});
  Register();
  Wait(1.9s);
  Login(LoginType::Google);
  // After 1.9 seconds the adapter is not ready: this login logs an error, makes no native call and
  // adds no answer.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("还未初始化")));
  Wait(3s);
  Login(LoginType::Google);
  EXPECT_THAT(nativeCalls, ElementsAre("Init()", "OnSignIn()"));
  SendNative("GoogleAuthAdapter", "NativeCallBack", "abc");
  SendNative("GoogleAuthAdapter", "NativeCallBack", "");
  // The digest is the MD5 of "abc" behind gp_. Both native callbacks reach the callback of the
  // same login.
  EXPECT_THAT(answers, ElementsAre("gp_900150983cd24fb0d6963f7d28e17f72", "failed"));
}

TEST_F(SignInTest, AbsentVendorsNeverSucceed) {
  Register();
  Wait(3s);
  for (const LoginType type : {LoginType::Google, LoginType::Facebook, LoginType::Apple}) Login(type);
  // Three logins give one answer. Register adds no adapter for Apple, so that login is logged as
  // having none.
  EXPECT_THAT(answers, ElementsAre("failed"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("还未初始化")));
  EXPECT_EQ(TimesLogged("未发现登录类型:Apple的桥接脚本"), 1);
}

TEST_F(SignInTest, TheFirstAdapterOfATypeStays) {
  const auto provider = [](const NativeArgs& args) {
    // Answers inside Login itself, so no frames are needed before answers is read.
    return args.at(0).AsObject()->Call("Invoke", {"friend"});
  };
  Bridge::Register("FBLogin", NativeObject::Make({{"Login", provider}}));
  Register();
  LoginMgr::Instance().Register(LoginType::Facebook, std::make_shared<GoogleLogin>());
  Wait(3s);
  Login(LoginType::Facebook);
  EXPECT_THAT(answers, ElementsAre("friend"));
}

TEST_F(SignInTest, AnEditorSignsInAsTheDevice) {
  host.deviceInfo.platform = RuntimePlatform::Editor;
  Register();
  Login(LoginType::Google);
  Login(LoginType::Facebook);
  EXPECT_THAT(answers, ElementsAre("GP_" + Tools::GetDeviceID(), "FB_" + Tools::GetDeviceID()));
  EXPECT_EQ(PGS::Instance().playid, Tools::GetDeviceID());
}

TEST_F(SignInTest, TheFirstPlayerIdCounts) {
  BootOwn(R"({"PGSIDAsset": {"GooglePlayGameServerID": "server"}})");
  SupplyClass(PGSProxy::kNativeClass, {"Init"});
  Register();
  Wait(3s);
  EXPECT_THAT(nativeCalls, ElementsAre("Init()"));
  for (const char* id : {"first", "second"}) SendNative("PGS", "NativeCall", id);
  EXPECT_EQ(PGS::Instance().playid, "first");

  BootOwn();  // without a server id
  Register();
  Wait(3s);
  EXPECT_EQ(PGS::Instance().playid, Tools::GetDeviceID());
  // The stored id outlives the new boot, and the device id does not overwrite it.
  EXPECT_EQ(UserData::GetData().pgsid, "first");
}

}  // namespace
