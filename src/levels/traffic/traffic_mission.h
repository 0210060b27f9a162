#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// The courier's scooter is stuck behind two cars, and the street clock gives him thirty seconds.
class TrafficMission : public Level {
 public:
  Ref<Animator> Panel;  ///< the traffic
  std::vector<Ref<Node>> CarWheels;
  Ref<Node> Car1, Car2;
  Ref<Image> CarLight;
  Ref<Image> Chat1, Chat2;  ///< what is in the bubble
  Ref<Node> Pointer1, Pointer2;
  Ref<Image> Plant1, Plant2;
  std::vector<Ref<Node>> FailAnim;
  std::vector<Ref<Image>> FailPic;  ///< 1 to 4 are what is left of the first plant, 3 to 6 of the second

  void Start() override;
  void Btn_Man();
  void Btn_Plant(int index);

 protected:
  static constexpr const char* kBooster = "BagM6Item3";
  /// The pictures in `FailAnim`.
  enum Picture { kStartled, kFined, kCrashed, kNeighbour };

  Routine Tableau(std::string key) override;
  /// The courier's cry at a mishap, in a mission that gives him one.
  virtual void Gasp() const {}

  /// Freezes the traffic and the clock.
  void StopScene() const;
  /// Spends the selected booster on a car; without one, says so and answers false.
  bool FitBooster() const;
  /// `index` is 1 or 2.
  Routine DriveOff(int index);

 private:
  Routine RunClock();
  void Honk();
  Routine WakeNeighbour();
  Routine BreakPlant();
  Routine Crash();

  int FailIndex = 0;  ///< honks so far
  int plant = 0;      ///< the one that was tapped
};

}  // namespace Brisel1
