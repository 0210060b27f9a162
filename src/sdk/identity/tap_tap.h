#pragma once

#include <string>

#include "core/singleton/mono_singleton.h"
#include "engine/base/action.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {

/// The game's ids with the stores that check the player themselves.
struct AntiAddictionAsset {
  std::string taptapClientID, hykbGameID;

  /// Empty, after a native alert, when none is configured.
  static std::string getTapTapClientID();
};

/// The bridge to the TapTap store's anti-addiction check. Without the native class its requests do nothing.
class TapTap : public MonoSingleton<TapTap> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/TapTap"};
  static constexpr const char* kNativeClass = "com.zelvik.taptap.TapTapLogin";

  /// Gives `isInit`. A failure is a warning.
  bool TapTapInit(const std::string& taptapClientID);
  /// Starts the check. `endCall` runs when it passes, and may be empty.
  void TapTapAnti(Action endCall);
  void TapTapLogin() { Call("TapTapLogin"); }
  void GetAccessToken() { Call("GetAccessToken"); }
  void GetCurrentProfile() { Call("GetCurrentProfile"); }

  /// A random id, kept in the preferences until it is reset.
  static std::string GetUserID();
  static void ResetUserID();

  // The native side's messages.
  void AntiState(const std::string& text);
  void NativeLoginCallBack(const std::string& text);

  // The iOS side's entries, which this build does not link.
  static void tapTapInit(const std::string& /*clientId*/) {}
  static void startTapAnti(const std::string& /*userId*/) {}

  void OnApplicationPause(bool paused) override { Call(paused ? "leaveGame" : "enterGame"); }

  bool isInit = false;

 private:
  bool StartNative(const std::string& clientId);
  void Call(std::string_view method, const NativeArgs& args = {});

  NativeObjectPtr taptaAdpter;
  Action antiEndCall;
};

}  // namespace Z_SDK
