#pragma once

#include <optional>
#include <string>

#include "sdk/ads/ad_interfaces.h"
#include "sdk/ads/max/max_sdk.h"

namespace Z_SDK {

/// One advert unit of the mediation SDK, which it keeps loaded. It must last for the run.
class MaxSdkUnit {
 public:
  MaxSdkUnit(const MaxSdkUnit&) = delete;
  MaxSdkUnit& operator=(const MaxSdkUnit&) = delete;
  virtual ~MaxSdkUnit() = default;

  /// Why the last load failed; empty once one has succeeded.
  const std::string& loadErrorMessage() const { return loadErrorMessage_; }

 protected:
  /// Seconds of game time.
  static constexpr float kReloadAfterFailure = 5, kReloadAfterShow = 1;

  explicit MaxSdkUnit(MaxSdk::AdKind kind) : kind_(kind) {}

  /// From now on `OnAdEvent` hears the events of this unit, after the loads among them have been noted.
  void Subscribe();
  virtual void OnAdEvent(const MaxSdk::AdEvent& event) = 0;

  void Load() const;
  bool IsLoaded() const;
  /// Calls `startShow`, announces the show and starts it.
  void Show();
  /// Calls `callback`, if it is set, with the record of a rewarded advert.
  static void ReportReward(AdCallbacks::Callback callback, const MaxSdk::Ad& ad);

  std::string adUnitId;
  double m_ecpm = 0;      ///< of the last loaded advert
  AdCallbacks callbacks;  ///< of the latest show, even if that did not happen

 private:
  void NoteLoad(const MaxSdk::AdEvent& event);

  const MaxSdk::AdKind kind_;
  std::optional<MaxSdk::Ad> loadedAd_;
  std::string loadErrorMessage_;
};

}  // namespace Z_SDK
