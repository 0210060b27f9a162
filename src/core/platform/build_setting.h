#pragma once

#include <string>

#include "core/namespaces.h"

namespace Zelvik {

/// The packaged record "BuildSet". Main thread only.
struct BuildSetting {
  /// Read on first use and kept until `ReLoad`.
  static BuildSetting& Setting();
  static void ReLoad();

  /// The bundles come in an asset pack.
  static bool IsAppBundle() { return Setting().isAppBundle; }
  /// It is a debug build.
  static bool IsDB() { return Setting().db == 500; }
  static std::string CustomArgs() { return Setting().customArgs; }
  static std::string PrivacyUrl() { return Setting().privacyUrl; }
  static std::string TermsUrl() { return Setting().termsUrl; }
  static std::string ChannelName() { return Setting().channelName; }

  /// For build tools: writes these settings into the project in the working folder.
  void Save() const;

  int db = 0;
  bool isAppBundle = false;
  std::string customArgs;
  std::string privacyUrl;
  std::string termsUrl;
  std::string channelName;
};

}  // namespace Zelvik
