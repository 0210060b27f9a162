#pragma once

#include "sdk/referrer/referrer_reader.h"

namespace Z_SDK {

/// The store's own word on where this installation came from. Main thread only.
class GooglePlayInstallReferrer : public ReferrerReader {
 public:
  static constexpr const char* kNativeClass = "com.zelvik.google.installreferrer.GooglePlayInstallReferrer";

  /// Asks a second from now. The answer comes through `NativeCallBack`.
  static void Init();
  static void GetInstallReferrer();
  /// Announces `InstallReferrer_gp` with a `TextMap*` to `dicProperty`.
  void Parse(const std::string& referrer);

  /// The last answer.
  static TextMap& dicProperty();

  static void i(const std::string& text);
  static void e(const std::string& text);
};

}  // namespace Z_SDK
