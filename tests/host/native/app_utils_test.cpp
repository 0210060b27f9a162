/*
 * Calls the host's native classes by name through the Bridge, on the headless host. What a call
 * did is read from its result, from the live texts and buttons of the scene, from the messages
 * that AlertListener collects, or from what the host recorded.
 */
#include <cstdlib>

#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "host/native/native_classes.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class AlertListener : public Component {
 public:
  void AlertCallBack(const std::string& answer) { answers.push_back(answer); }
  std::vector<std::string> answers;
};

// Lets AlertCallBack be reached by its name, which is how an alert's answer arrives.
COMPONENT(AlertListener, Component) { HANDLERS(AlertCallBack); }

class AppUtilsTest : public AppTest {
 protected:
  AppUtilsTest() : AppTest(ShippedFolder()) { host::RegisterNativeClasses(); }

  // Every call makes a new object, so what one call leaves for a later one, such as an open
  // progress dialog to hide, must not hang on the object.
  static NativeValue Call(const char* method, const NativeArgs& args = {}) {
    return Bridge::New("com.zelvik.sdk.AppUtils")->Call(method, args);
  }
  static NativeObjectPtr Activity() {
    return Bridge::GetClass("com.zelvik.host.Player")->Call("currentActivity").AsObject();
  }
  static std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* label : Scene::Current().root().GetComponentsInChildren<Text>()) {
      // A closed dialog's labels must not count, hence only live ones; the tests rely on their
      // order too.
      if (label->IsLive()) texts.push_back(label->text);
    }
    return texts;
  }
};

TEST_F(AppUtilsTest, AlertsShowInTurnAndEachAnswersOnceByMessageEvenInAPause) {
  const AlertListener& facade = Node::Create("Z_SDK").AddComponent<AlertListener>();
  // With the game's time standing still, the alerts must still open and take taps.
  Time::SetScale(0);
  Call("ShowAlert", {Activity(), "First", "Still here", "A", "B"});
  // Asked for while the first is still open, so it must wait for that one's answer.
  Call("ShowAlert", {Activity(), "Leave", "Really?", "Yes", "No"});
  // The second button's label comes before the first's in the scene, yet the answer is the number
  // in the button's name: SecondButton gives "2".
  for (const auto& [shown, button] :
       {std::pair{std::vector<std::string>{"First", "Still here", "B", "A"}, "SecondButton"},
        {{"Leave", "Really?", "No", "Yes"}, "FirstButton"}}) {
    Wait(0.5s);
    EXPECT_THAT(ShownTexts(), testing::ElementsAreArray(shown));
    // A tap in the corner, off the buttons, must neither answer nor close the alert; otherwise a
    // third answer would turn up.
    Tap({5, 5});
    Tap(Scene::Find(button));
    Frames(2);
  }
  EXPECT_THAT(ShownTexts(), ElementsAre());
  EXPECT_THAT(facade.answers, ElementsAre("2", "1"));
}

TEST_F(AppUtilsTest, ALongMessageGetsATallerPanelThatStaysOnTheScreen) {
  const auto panelFor = [&](int sentences) {
    std::string content;
    while (sentences-- > 0) content += "We keep nothing. ";
    Call("ShowPrivacyDialog", {"Privacy", content, "The terms.", "Agree"});
    Wait(0.5s);
    return Scene::Find("Panel")->WorldBounds().Size().y;
  };
  const float brief = panelFor(1), wordy = panelFor(100);
  EXPECT_LT(brief, wordy);
  EXPECT_LT(wordy, host.screenSize.y);
  // The call names a single button, so no second one may be made.
  EXPECT_EQ(Scene::Find("SecondButton"), nullptr);
}

TEST_F(AppUtilsTest, TheProgressDialogStaysUntilItIsHidden) {
  // Hiding must do no harm when nothing is shown.
  Call("hideProgressDialog");
  Call("showProgressDialog", {"Wait", "Loading"});
  Frames();
  EXPECT_THAT(ShownTexts(), ElementsAre("Wait", "Loading"));
  Call("hideProgressDialog");
  Frames();
  EXPECT_THAT(ShownTexts(), ElementsAre());
}

TEST_F(AppUtilsTest, DescribesTheApplicationFromItsSettings) {
  EXPECT_EQ(Activity()->Call("getPackageName").AsString(), "com.zelvik.doorstep");
  const std::string id = Call("GetUUID").AsString();
  EXPECT_THAT(id,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

  RestartWithSettings(R"({"Host": {"packageName": "org.example.game", "versionCode": 1234}})");
  host::RegisterNativeClasses();
  EXPECT_EQ(Call("packageName", {Activity()}).AsString(), "org.example.game");
  EXPECT_EQ(Call("versionCode", {Activity()}).AsInt(), 1234);
  // The identifier outlives the restart, although the settings have changed.
  EXPECT_EQ(Call("GetUUID").AsString(), id);
  EXPECT_EQ(Call("GetInternalPath", {Activity()}).AsString(), dataFolder / "internal");
  // The free space comes as text, and std::stoll throws if that does not begin with a number.
  EXPECT_GT(std::stoll(Call("getInternalFreeSpace").AsString()), 0);
  EXPECT_EQ(Call("getStartTime").AsInt(), 1'749'038'400'000);  // the headless host's launch
}

TEST_F(AppUtilsTest, FindsInstalledApplicationsByTheirDesktopEntries) {
  // The first folder does not exist and must be passed over for the second.
  setenv("XDG_DATA_DIRS", ("/nowhere:" + temp.path().string()).c_str(), 1);
  WriteFileAtomically(temp / "applications/org.example.Chat.desktop", "[Desktop Entry]\n");
  EXPECT_TRUE(Call("isAppInstalled", {"org.example.Chat"}).AsBool());
  EXPECT_FALSE(Call("isAppInstalled", {"org.example.Shop"}).AsBool());
  // As a path this leads to the very entry written above, so the answer is no because of the
  // name's form, not for want of a file.
  EXPECT_FALSE(Call("isAppInstalled", {"../applications/org.example.Chat"}).AsBool());
}

TEST_F(AppUtilsTest, ReachesTheMachine) {
  Call("CopyTextToClipboard", {Activity(), "包裹"});
  Call("ShowWeb", {"https://example.invalid/terms"});
  EXPECT_EQ(host.clipboard, "包裹");
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.invalid/terms"));
  // Without its address the call must throw rather than open something.
  EXPECT_THROW(Call("ShowWeb"), NativeError);

  Call("exitGame");
  EXPECT_TRUE(app->IsQuitting());
  EXPECT_FALSE(host.wantsRelaunch);
}

}  // namespace
