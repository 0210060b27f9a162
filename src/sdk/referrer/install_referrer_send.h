#pragma once

#include <string>

#include "core/collections/dictionary.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {

/// Hands an install referrer to the app-analytics SDK, which is looked for on the bridge when it is needed.
class InstallReferrerSend {
 public:
  static constexpr const char* kModule = "Firebase";
  /// Has "LogEvent" (the event's name, then its parameters) and "SetUserProperty" (name, value).
  static constexpr const char* kAnalyticsClass = "FirebaseAnalytics";
  /// Made from a name and a value.
  static constexpr const char* kParameterClass = "FirebaseAnalytics.Parameter";

  /// A copy of this sender does `SendUserProperty` 3 s from now.
  void SetInstallReferrerInfo(const TextMap& _dic);
  /// The event at once; the user properties one by one, once that SDK has started.
  void SendUserProperty() const;

  static void OnEvent(const std::string& actionId, const TextMap& parameters);
  static void SetUserProperty(const std::string& key, const std::string& paramStr);
  /// Null, after an error line, when the class does not take such a value.
  static NativeObjectPtr CreateParameterInstance(const NativeObject& parameterType, const std::string& key,
                                                 const std::string& value);

  TextMap dic;
};

}  // namespace Z_SDK
