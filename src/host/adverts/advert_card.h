#pragma once

#include <functional>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace host {

/// The placeholder advert. It covers the game and can be closed at any time.
class AdvertCard : public engine::Component {
 public:
  /// With a `countdown`, in real seconds, it is a rewarded one. `onClose` hears whether that ran out.
  static AdvertCard& Show(std::optional<float> countdown, std::function<void(bool earned)> onClose);

  void Btn_Close();

  void Update() override;
  void OnApplicationPause(bool paused) override { inBackground_ = paused; }

  // One of these shows: during the countdown, after it, or without one.
  engine::Ref<engine::Node> Waiting, Earned, Unrewarded;
  engine::Ref<engine::Text> SecondsLeft;
  engine::Ref<engine::Image> Progress;

 private:
  bool IsEarned() const { return countdown_ && watched_ >= *countdown_; }
  void Refresh();

  std::optional<float> countdown_;
  float watched_ = 0;
  bool inBackground_ = false;
  std::function<void(bool)> onClose_;
};

}  // namespace host
