#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/run_local.h"

namespace Z_SDK {

/// What we ask of the advert mediation SDK. The host supplies one. Its events come on the main thread.
class MaxSdk {
 public:
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
  enum class AdKind { Rewarded, Interstitial };

  struct Ad {
    std::string networkName, adUnitId, adFormat;
    double revenue = 0;  ///< US dollars for this impression
  };
  struct Error {
    std::string code, message;
  };

  /// Every load is answered by one `Loaded` or `LoadFailed`, and every `Displayed` is followed by `Hidden`.
  struct AdEvent {
    enum class Type {
      Loaded,
      LoadFailed,
      Displayed,
      DisplayFailed,
      Clicked,
      Hidden,
      RewardReceived,
      RevenuePaid,
    };
    Type type;
    std::string adUnitId;
    Ad ad;        ///< of all but `LoadFailed`
    Error error;  ///< of the two failures
  };
  using Listener = std::function<void(const AdEvent&)>;

  /// Null when the host has none.
  static std::shared_ptr<MaxSdk>& Plugin() { return engine::RunLocal<std::shared_ptr<MaxSdk>>(); }

  virtual ~MaxSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk(std::function<void(ConsentDialogState)> onInitialized) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual std::string Version() const = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void ShowCreativeDebugger() = 0;

  /// For the rest of the run, `listener` hears the events of all units of that kind.
  virtual void Subscribe(AdKind kind, Listener listener) = 0;
  virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
  virtual void Show(AdKind kind, const std::string& adUnitId) = 0;
};

}  // namespace Z_SDK
