#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/time/routine.h"
#include "host/adverts/advert_card.h"
#include "sdk/ads/max/max_sdk.h"

namespace host {

/// The desktop's stand-in for the mediation SDK. It fills every unit with a placeholder card of our own,
/// needs no connection and earns nothing. Like the real one, it answers in a later frame.
class HouseNetwork : public Z_SDK::MaxSdk, public engine::Object {
 public:
  /// The start-up hook: becomes the mediation SDK, unless the record "HouseAdverts" switches it off.
  static void Install();
  explicit HouseNetwork(float rewardSeconds) : rewardSeconds_(rewardSeconds) {}

  void InitializeSdk(std::function<void(ConsentDialogState)> onInitialized) override;
  std::string Version() const override { return "house"; }
  void ShowMediationDebugger() override;
  void ShowCreativeDebugger() override;

  void Subscribe(AdKind kind, Listener listener) override;
  void Load(AdKind kind, const std::string& adUnitId) override;
  bool IsReady(AdKind kind, const std::string& adUnitId) const override;
  void Show(AdKind kind, const std::string& adUnitId) override;

  // The card has no account, no sound and no interest in the player.
  void SetSdkKey(const std::string&) override {}
  void SetMuted(bool) override {}
  void SetHasUserConsent(bool) override {}

 private:
  using Unit = std::pair<AdKind, std::string>;

  engine::Routine InNextFrame(engine::Action action);
  void Send(const Unit& unit, AdEvent::Type type, const Error& error = {});

  const float rewardSeconds_;
  std::vector<std::pair<AdKind, Listener>> listeners_;
  std::set<Unit> loaded_;
  engine::Ref<AdvertCard> card_;
  std::string lastShown_;
};

}  // namespace host
