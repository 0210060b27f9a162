#pragma once

#include "engine/bridge/bridge.h"
#include "engine/json/json.h"
#include "playtest/player.h"
#include "sdk/overlay/overlay.h"
#include "support/sdk_test.h"

inline bool IsOpen(const std::string& popUp) { return Z_SDK::Authentication_Flow::GetChildByName(popUp); }

/// The service layer in a build without the advert mediation SDK, so that it verifies the player itself.
class IdentityTest : public SdkTest {
 protected:
  IdentityTest() { BootOwn(); }

  void BootOwn(const std::string& settings = "{}") {
    engine::Json all = engine::Json::parse(settings);
    all["HouseAdverts"]["enabled"] = false;
    Boot(all.dump());
  }

  /// A real tap, once the node can be reached.
  void TapOn(const std::string& name) {
    Wait(engine::Seconds(0.5f));  // a pop-up springs open
    playtest::Player(host).Tap(playtest::Target{name, [&] { return playtest::NodesNamed(name); }});
    Frames();
  }

  /// Methods for a scripted native class, which note their calls in `nativeCalls` as "method(argument)".
  engine::NativeObjectPtr Recorder(const std::vector<std::string>& names) {
    engine::NativeObject::Methods methods;
    for (const std::string& name : names) {
      methods[name] = [this, name](const engine::NativeArgs& args) {
        nativeCalls.push_back(name + "(" + (args.empty() ? "" : args[0].AsString()) + ")");
        return engine::NativeValue();
      };
    }
    return engine::NativeObject::Make(methods);
  }

  /// Supplies a class whose instances are such recorders.
  void SupplyClass(const std::string& className, const std::vector<std::string>& methods) {
    const auto make = [object = Recorder(methods)](const engine::NativeArgs&) { return object; };
    engine::Bridge::Register(className, engine::NativeObject::Make({{"new", make}}));
  }

  void PauseAndResume() {
    for (const auto kind : {engine::InputEvent::Kind::Background, engine::InputEvent::Kind::Foreground}) {
      host.Post({kind});
      Frames();
    }
  }

  std::vector<std::string> nativeCalls;
};
