#pragma once

#include "game/boot/boot_component.h"

namespace Brisel1 {

/// Watches for a network, every three seconds, and notes when analytics may start.
class StartTalkingData : public BootComponent<StartTalkingData> {
 public:
  bool isTimer = false;
  bool IsHaveNetWork = false;
  bool IsStartTalking = false;
  double attackTimer = 0;  ///< game time of the next look

  void Init();
  void HaveNetWork();
  void CheckNetWorkStartTalkingData();
  void SetLevel(int /*level*/) {}

  void FixedUpdate() override;
};

}  // namespace Brisel1
