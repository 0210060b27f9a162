/*
 * Checks the operations that react to taps on scene objects: trading items, showing hints, failing
 * the mission and playing animations. Each test sets the fields of one operation, taps it through
 * a script, and reads the bag, flags and images afterwards.
 */
#include "game/operations/operations.h"

#include "game/operations/operation_animaion.h"
#include "in_mission.h"

namespace Brisel1 {
namespace {

using OperationsTest = InMission;

TEST_F(OperationsTest, AGetOperationWantsItsItemAndThenTradesChangesTheSceneAndSetsItsFlag) {
  Image& picture = Prop<Image>("Picture");
  auto& get = Prop<OperationGet>("Get");
  get.m_OperationName = "Done";
  get.m_NeedSelectItemName = "BagM1Item1";
  get.m_FailedTopTextId = "124";
  get.m_GetItemNames = {"BagM1Item3"};
  get.m_DeleteItemNames = {"BagM1Item1"};
  get.m_HideImages = get.m_RayCastFalseImages = {picture};

  // The wrong item is selected, so the tap shows the hint, sets no flag and trades nothing.
  Play(
      "give BagM1Item1\ngive BagM1Item2\nselect BagM1Item2\ntap Get\nexpect text TopText OK\nexpect no flag "
      "Done");
  EXPECT_EQ(Contents(), "BagM1Item1 *BagM1Item2 ");
  // The flag is set at once, while the image needs about a second to fade out.
  Play("select BagM1Item1\ntap Get\nexpect flag Done\nwait 1.1");
  EXPECT_EQ(Contents(), "BagM1Item2 BagM1Item3 ");
  EXPECT_TRUE(picture.color.a == 0 && !picture.hitTarget);
  // A new mission clears both flags and bag.
  Play("mission 5\nexpect no flag Done");
  EXPECT_EQ(Contents(), "");
}

TEST_F(OperationsTest, AWrongClickShowsItsImageForFourSecondsAndItsHintOnlyForTheNamedItem) {
  Image& picture = Prop<Image>("Picture");
  auto& click = Prop<OperationClick>("Click");
  click.m_NeedSelectItemName = "BagM1Item1";
  click.m_SelectItemTipName = "BagM1Item2";
  click.m_CantDoTopText = "124";
  click.m_showHideImage = picture;

  // No item is selected, so the image appears but the hint does not. The image is still visible at
  // 3.5 s and gone by 4.1 s.
  Play("tap Click\nwait 3.5");
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_EQ(UIRoot::Instance().m_TopText->text, "");
  Wait(0.6s);
  EXPECT_EQ(picture.color.a, 0);
  Play("give BagM1Item2\nselect BagM1Item2\ntap Click\nexpect text TopText OK");
}

TEST_F(OperationsTest, AnItemOperationFailsTheMissionUnlessItsConditionHolds) {
  auto& item = Prop<OperationItem>("Item");
  item.m_Condition = "Careful";
  item.m_OperationName = "M1Drop";
  Play("tap Item\nexpect flag M1Drop\nexpect fail 1");

  Play("press Btn_Restart\nflag Careful");
  // Props are children of the mission's node, so the restarted mission needs a new one.
  auto& again = Prop<OperationItem>("Item");
  again.m_Condition = "Careful";
  again.m_OperationName = "M1Drop";
  Play("tap Item\nwait 5\nexpect playing");
}

TEST_F(OperationsTest, AnAnimatedOperationGivesItsItemsOnceAndRaisesStepEventsInListOrder) {
  std::string story;
  auto& animated = Prop<OperationAnimaion>("Animated");
  Node& node = animated.node();
  animated.m_GetItemNames = {"BagM1Item3"};
  animated.m_AnimInfos = {
      {.m_Trans = node, .m_Value = {50, 300}, .m_Delay = 1s},
      {.m_AnimType = AnimType::Fade, .m_Image = node.GetComponent<Image>(), .m_Time = 0.5s}};
  animated.m_AnimInfos[0].m_CallBack.AddListener([&] { story += "0 "; });
  animated.m_AnimInfos[1].m_CallBack.AddListener([&] { story += "1 "; });
  animated.m_EventTriggerCompleteTween.AddListener([&] { story += "end"; });

  // The second tap comes while the animation runs and must not give the item again.
  Play("wait 0.1\ntap Animated\ntap Animated\nwait 0.6");
  // Event 0 has come although its step has a delay of 1 s, so an event does not wait for its own
  // step to end.
  EXPECT_EQ(story, "0 ");
  Wait(1.5s);
  // The closing event comes after those of both steps.
  EXPECT_EQ(story, "0 1 end");
  EXPECT_EQ(node.position.x, 50);
  EXPECT_EQ(Contents(), "BagM1Item3 ");
}

}  // namespace
}  // namespace Brisel1
