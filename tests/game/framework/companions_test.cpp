/*
 * Checks small helpers that missions put in their scenes: a tap counter, an image switched by
 * collisions, and a walking figure. Each test builds its props in the running mission and then
 * taps, moves or waits.
 */
#include "levels/common/companions.h"

#include "engine/animation/collider.h"
#include "game/boot/asset_bundle_manager.h"
#include "in_mission.h"
#include "levels/common/level.h"

namespace Brisel1 {
namespace {

using CompanionsTest = InMission;

TEST_F(CompanionsTest, ACounterTakesOnlyTapsWithItsItemAndCompletesOnce) {
  Image& score = Prop<Image>("Score");
  auto& counter = Prop<M1OperationClick>("Counter");
  counter.m_MaxClickNum = 2;
  counter.m_ScoreImage = score;
  counter.m_ClickSprites = {LoadSprite("CatM2_01_0023_猫"), LoadSprite("CatM2_01_0019_野猫")};
  counter.m_NeedSelectItemName = "BagM1Item1";
  counter.m_FailedTopTextId = "124";
  counter.m_GetItemNames = {"BagM1Item3"};

  // The first tap comes with nothing selected, so it shows the hint and is not counted.
  Play("give BagM1Item1\ntap Counter\nexpect text TopText OK\nselect BagM1Item1\ntap Counter");
  EXPECT_EQ(score.sprite, counter.m_ClickSprites[0]);
  // The second counted tap completes the counter, and the third must not give the item again.
  Play("expect no bag BagM1Item3\ntap Counter\ntap Counter");
  EXPECT_EQ(score.sprite, counter.m_ClickSprites[1]);
  EXPECT_EQ(Contents(), "*BagM1Item1 BagM1Item3 ");
}

TEST_F(CompanionsTest, AnImageTakesTapsOnlyDuringAnOverlapWhichARestartMayEnd) {
  Image& button = Prop<Image>("Button");
  auto& control = Prop<ColiderControl>("Reach");
  control.ControlImage = button;
  control.node().AddComponent<Collider>();
  Node& visitor = Prop<Collider>("Visitor").node();
  // Both props are 100 wide, so they overlap while their centres are less than 100 apart.
  for (const float x : {0.0f, 200.0f, 50.0f}) {
    visitor.position.x = x;
    Wait(0.1s);
    EXPECT_EQ(button.hitTarget, x < 100) << x;
  }
  // The visitor is still at 50, so the mission closes in the middle of an overlap.
  Play("mission 5\nexpect ready");
}

TEST_F(CompanionsTest, AWalkIsSteadyAndOneThatWasStoppedNeverArrives) {
  Cat& man = *dynamic_cast<Level&>(Mission()).Man;
  int arrivals = 0;
  man.SetPos({0, 0});
  man.CatRun({100, 0}, 1s, [&] { ++arrivals; });
  Wait(0.5s);
  man.RunStop();
  Wait(1s);
  // Half of the second covers half of the way; the tolerance allows for frame steps.
  EXPECT_NEAR(man.node().position.x, 50, 4);

  man.CatRun({0, 0}, 1s, [&] { ++arrivals; });
  Wait(1.1s);
  EXPECT_EQ(man.node().position.x, 0);
  // Only the second walk may report its arrival.
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Brisel1
