#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/mono_singleton.h"
#include "engine/time/routine.h"

namespace Z_SDK {

/// What the publisher says about the newest version on one channel. Its meaning is up to the caller.
struct VersionInfo {
  std::string name;  ///< a member of `ChannelID`
  bool update = false;
  float version = 0;
  bool forced = false;
  std::string title, content, url;
  int splash = 0;
  std::int64_t expirationTime = 0;
  bool showReview = false;
  float excludeReviewVersion = 0;
};

/// The version file.
struct VersionInfos {
  std::vector<VersionInfo> data;

  /// The first entry of the running channel.
  std::optional<VersionInfo> GetVersionInfo() const;
};

/// Fetches the running channel's entry of the version file.
class CheckVersion : public MonoSingleton<CheckVersion> {
 public:
  using Callback = std::function<void(const std::optional<VersionInfo>&)>;

  /// Every failure answers with nothing. Only the newest callback is kept.
  void StartCheck(Callback _action, const std::string& url);

  /// This channel takes the file from the remote configuration, not from an address.
  static bool IsEn();
  static std::optional<VersionInfo> GetCurVersionInfo(const std::string& versionStr);

 private:
  Routine AskRemoteConfig();
  void Answer(const std::optional<VersionInfo>& info);

  Callback action;
};

}  // namespace Z_SDK
