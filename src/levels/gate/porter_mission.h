#pragma once

#include "levels/common/level.h"

namespace Brisel1 {

/// A mission at a door where a porter turns the courier away twice, and the third time loses his temper.
class PorterMission : public Level {
 public:
  Ref<Image> Porter, PorterStop, PorterAngry;  ///< his poses; one is visible

  /// The courier stands in front of other things to tap, so only his figure takes taps.
  void OnCreate() override;

 protected:
  /// The porter raises his hand for a second. The tap is counted, unless his hand is still up: then false.
  bool StopMan();
  bool IsPorterFedUp() const { return AngryClick >= 3; }
  void ShowPorter(Image* pose) const;

 private:
  int AngryClick = 0;
  bool HandsUp = false;
};

}  // namespace Brisel1
