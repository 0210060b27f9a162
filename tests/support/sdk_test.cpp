/*
 * Starts the app without its game scene and looks at it from outside: alerts and toasts are read
 * by walking the current scene's components, native messages go in through the bridge. Calls that
 * cause something then run frames, so a test can check the effect straight after them.
 */
#include "support/sdk_test.h"

#include <algorithm>

#include "engine/bridge/bridge.h"
#include "engine/scene/scene.h"
#include "host/native/native_dialog.h"
#include "host/start_up.h"
#include "sdk/overlay/zv_floating_toast.h"

namespace {

template <class T>
std::vector<T*> AllInScene() {
  return engine::Scene::Current().root().GetComponentsInChildren<T>();
}

}  // namespace

SdkTest::SdkTest() : AppTest(ShippedFolder()) { Boot(); }

void SdkTest::Boot(const std::string& settings) {
  RestartWithSettings(settings);
  app->Start({.beforeFirstScene = host::GameStartUp().beforeFirstScene});
}

std::vector<std::string> SdkTest::Alerts() {
  std::vector<std::string> alerts;
  for (const auto* alert : AllInScene<host::NativeDialog>()) {
    alerts.push_back(alert->Title->text + "|" + alert->Message->text);
  }
  return alerts;
}

void SdkTest::AnswerAlert(int button) {
  Frames(30);  // it springs open
  const auto alerts = AllInScene<host::NativeDialog>();
  // Waiting alerts are in the scene too, so the one to tap is the first that is live.
  const auto shown =
      std::ranges::find_if(alerts, [](const host::NativeDialog* alert) { return alert->IsLive(); });
  // A failed ASSERT leaves only this method; the test that called it goes on.
  ASSERT_NE(shown, alerts.end()) << "no alert shows";
  Tap(button == 1 ? (*shown)->FirstButton : (*shown)->SecondButton);
  Frames();
}

std::vector<std::string> SdkTest::Toasts() {
  std::vector<std::string> messages;
  for (const auto* toast : AllInScene<Z_SDK::ZVFloatingToast>()) messages.push_back(toast->m_msg);
  return messages;
}

void SdkTest::SendNative(const std::string& node, const std::string& handler, const std::string& argument) {
  engine::Bridge::SendMessage(node, handler, argument);
  Frames();
}

int SdkTest::TimesLogged(const std::string& text) {
  // Counts lines, not finds: a line that holds the text twice counts once.
  const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(LogLines(), holdsText));
}
