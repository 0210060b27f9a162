// A small application on the desktop host. It shows a packed dialog over a sliding square, and writes what
// reaches it to its output, a line each.

#include <iostream>
#include <string_view>

#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "host/desktop/launch.h"
#include "host/native/native_classes.h"

using namespace engine;

constexpr const char* kGreetings =
    "快递到了\nYour parcel is here\nお届け物です\nВам посылка\n"
    "Votre colis est arrivé\nEin Päckchen für Sie\n택배 왔습니다";

class Reporter : public Component {
 public:
  void Start() override {
    Report("start " + App::Current().host().device().language);
    App::Current().host().SetTextInput(Rect{{0, 0}, {100, 20}});
    utils_->Call("CopyTextToClipboard", {NativeValue(), "Paket 包裹"});
    utils_->Call("ShowAlert", {NativeValue(), "Doorstep", kGreetings, "Sign", "Restart"});
    AddSlidingSquare();
  }

  void Update() override {
    for (const InputEvent& event : Input::Events()) {
      if (event.kind == InputEvent::Kind::Text) Report("text " + event.text);
      if (event.kind == InputEvent::Kind::Wheel) Report(event.wheel.y > 0 ? "wheel up" : "wheel down");
    }
    if (Input::KeyPressed(Key::Escape)) Report("escape");
  }

  void LateUpdate() override {
    if (framesInBackground_ >= 0 && ++framesInBackground_ == 2) Report("frames in the background");
  }

  void OnApplicationPause(bool paused) override {
    Report(paused ? "background" : "foreground");
    framesInBackground_ = paused ? 0 : -1;
  }
  void OnApplicationQuit() override { Report("quit"); }

  void AlertCallBack(const std::string& answer) {
    Report("answer " + answer);
    if (answer == "2") utils_->Call("reStart");
  }

 private:
  static void Report(const std::string& line) { std::cout << line << std::endl; }

  /// Above the dialog's dimmer, so that it keeps its pure green.
  static void AddSlidingSquare() {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>().order = 40000;
    Node& square = Node::Create("Square", &canvas);
    square.size = {60, 60};
    square.position = {-200, 480};
    square.AddComponent<Image>().color = {0, 1, 0};
    tween::MoveX(square, 200, 3s).SetLoops(kForever, LoopType::Yoyo);
  }

  NativeObjectPtr utils_ = Bridge::New("com.zelvik.sdk.AppUtils");
  int framesInBackground_ = -1;  ///< none while in the foreground
};

COMPONENT(Reporter, Component) { HANDLERS(AlertCallBack); }

/// With "--run-in-background", frames go on while the window is minimised.
int main(int argc, char** argv) {
  const bool runs = argc > 1 && std::string_view(argv[1]) == "--run-in-background";
  const auto begin = [runs] {
    App::Current().host().SetRunInBackground(runs);
    Node::Create("Z_SDK").AddComponent<Reporter>();
  };
  return host::Launch({}, {.beforeFirstScene = {host::RegisterNativeClasses, begin}});
}
