#pragma once

#include <vector>

#include "game/mission/event_trigger.h"

namespace Brisel1 {

enum class GameAnimType { PlayOnce, ShortLoop };

/// Shows nodes in turn: all of them once, two seconds each, or the first two in quick alternation.
class ExchangeImage : public Component {
 public:
  static constexpr Seconds kStepTime = 2s, kSwapTime = 0.3s;

  std::vector<Ref<Node>> play;
  GameAnimType gameAnimType = GameAnimType::PlayOnce;
  Seconds fingerTimer = kStepTime, ShortTimer = kSwapTime;  ///< until the next change
  int ChangeNumber = 0;
  bool isPlay = false;
  /// Raised in every frame after the last node has had its time, until `StopAnim`.
  EventTrigger UseEvents;

  void PlayAnim() { isPlay = true; }
  void StopAnim() { isPlay = false; }

  void Update() override;

 private:
  void StepOn();
  void Alternate();
};

}  // namespace Brisel1
