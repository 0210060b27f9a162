#pragma once

#include <functional>
#include <string>

#include "core/singleton/mono_singleton.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {

class PGSProxy {
 public:
  static constexpr const char* TAG = "Google PlayGamesServers";
  static constexpr const char* kNativeClass = "com.zelvik.google.PlayGamesServers";

  /// Without a server id, or off Android, `func` gets the device's id at once. Otherwise the native class
  /// answers later, with a message to `PGS`; this throws when it is absent.
  void Init(const std::function<void(const std::string&)>& func);

 private:
  NativeObjectPtr javaClass;
};

/// The player's id with Play Games.
class PGS : public MonoSingleton<PGS> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/PGS"};

  /// The start-up hook.
  static void Register() { Instance().Init(); }
  /// Asks for the id two seconds from now.
  void Init();
  /// The native side's message. The first id counts, and goes into the user record if that has none.
  void NativeCall(const std::string& str);

  std::string playid;

 private:
  PGSProxy proxy_;
};

}  // namespace Z_SDK
