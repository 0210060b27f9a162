/*
 * Drives routines, delays, tweens and sequences with a game clock that the tests step by frames,
 * 60 to the second. Callbacks from Tell append words to `story`, so one string shows what ran and
 * in which order. Motion is bound to a node and ends with it.
 */
#include "engine/time/routine.h"
#include "engine/tween/tweens.h"
#include "support/app_test.h"

namespace engine {
namespace {

class MotionTest : public AppTest {
 protected:
  Ref<Node> node = Node::Create("Actor");
  std::string story;
  // The action points back at the fixture, so it must not run after the test is over.
  Action Tell(std::string word) {
    return [this, word] { story += word + " "; };
  }
};

Routine Inner(Node& node, std::string* story) {
  co_await tween::MoveX(node, 100, 1s);
  *story += "moved ";
}

// Runs at once up to its first co_await: "begun" is in the story before any frame has passed.
Routine Outer(Node& node, std::string* story) {
  *story += "begun ";
  co_await Inner(node, story);
  *story += "back ";
  co_await 1s;
  *story += "done ";
}

Routine Throwing(Node&) {
  co_await NextFrame{};
  throw std::runtime_error("oops");
}

TEST_F(MotionTest, ARoutineReadsTopToBottomInGameTime) {
  const Routine routine = Outer(*node, &story);
  // One frame short of the second. The next one ends the tween, and both routines resume in it.
  Frames(59);
  EXPECT_EQ(story, "begun ");
  Frames();
  EXPECT_EQ(story, "begun moved back ");

  Time::SetScale(0);
  // These five seconds don't count towards the routine's wait, which still needs its full 60
  // frames afterwards.
  Wait(5s);
  Time::SetScale(1);
  Frames(59);
  EXPECT_TRUE(routine.IsRunning());
  Frames();
  EXPECT_EQ(story, "begun moved back done ");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(MotionTest, NothingOfADestroyedNodeRunsAgain) {
  Outer(*node, &story);
  After(*node, 0.5s, Tell("delay"));
  tween::Scale(node, 2, 0.5s).OnComplete(Tell("scaled"));
  Sequence(*node).AppendInterval(0.5s).AppendCallback(Tell("called")).SetLoops(kForever);
  // Destroyed from within the very frame in which the others are due.
  After(Node::Create("Other"), 0.48s, [&] { node->Destroy(); });
  Wait(3s);
  EXPECT_EQ(story, "begun ");
  EXPECT_FALSE(node);
}

TEST_F(MotionTest, StoppingARoutineStopsTheOneItWaitsForAndAnErrorEndsOnlyItsOwn) {
  // Inner has its tween under way at this point. Had it gone on by itself, "moved" would turn up
  // in the story.
  Outer(*node, &story).Stop();
  Throwing(*node);
  // Even a delay of zero runs in a later frame, not inside the call.
  After(*node, 0s, Tell("next"));
  EXPECT_EQ(story, "begun ");
  Wait(3s);
  EXPECT_EQ(story, "begun next ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops"));
}

TEST_F(MotionTest, LoopsRestartSwingOrAddUp) {
  // At 1.25s the second round is a quarter done: Restart is at 25, Yoyo on its way back at 100 -
  // 25 = 75, and Incremental at 100 + 25 = 125.
  const struct {
    LoopType type;
    float afterOneAndAQuarter, atTheEnd;
  } cases[] = {{LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
  for (const auto& [type, between, end] : cases) {
    story.clear();
    node->position = {};
    tween::MoveX(node, 100, 1s)
        .SetEase(Ease::Linear)
        .SetLoops(2, type)
        .OnLoop(Tell("loop"))
        .OnComplete(Tell("end"));
    Wait(1.25s);
    EXPECT_NEAR(node->position.x, between, 0.01);
    Wait(1s);
    EXPECT_EQ(node->position.x, end);
    // The last round is also told as a loop, before the completion.
    EXPECT_EQ(story, "loop loop end ");
  }
}

TEST_F(MotionTest, AKeptTweenCanBeCompletedSilentlyAndPlayedBack) {
  Tween move = tween::MoveX(node, 100, 1s).KeepAlive().OnComplete(Tell("end")).OnRewind(Tell("start"));
  Wait(0.5s);
  EXPECT_NEAR(node->position.x, 75, 0.01);  // out-quadratic
  // Jumps to the end without calling OnComplete, which is why "end" is missing from the story
  // until the tween has been restarted and runs out.
  tween::Complete(node);
  EXPECT_EQ(node->position.x, 100);
  move.PlayBackwards();
  Wait(1s);
  EXPECT_EQ(node->position.x, 0);
  EXPECT_EQ(story, "start ");
  move.Restart();
  Wait(1s);
  EXPECT_EQ(story, "start end ");
}

TEST_F(MotionTest, StepsOfASequenceStartFromWhereTheOneBeforeEnded) {
  Tween sequence = Sequence(*node)
                       .Append(tween::MoveX(node, 100, 1s).OnComplete(Tell("there")))
                       .AppendCallback(Tell("turn"))
                       .Append(tween::MoveX(node, 50, 1s).SetEase(Ease::Linear))
                       .KeepAlive();
  Wait(1.5s);
  // The second move reads its start when its turn comes, so it is halfway from 100 to 50. A start
  // read on creation would be 0.
  EXPECT_NEAR(node->position.x, 75, 0.01);
  sequence.Restart();
  EXPECT_EQ(node->position.x, 0);
  Wait(2s);
  EXPECT_EQ(story, "there turn there turn ");
  EXPECT_EQ(node->position.x, 50);
}

TEST_F(MotionTest, TurnsTakeTheirWayAndPunchesComeBack) {
  // From 10 to 350, the shortest way is 20 back, to -10; the full way goes up to 350; By adds 350
  // to the 10.
  for (const auto& [turn, end] :
       {std::pair{tween::Turn::Shortest, -10}, {tween::Turn::Full, 350}, {tween::Turn::By, 360}}) {
    node->rotation = 10;
    tween::Rotate(node, 350, 1s, turn).Complete();
    EXPECT_FLOAT_EQ(node->rotation, end);
  }
  tween::PunchScale(node, {1, 1}, 1s);
  tween::Shake(node, {20, 20}, 1s);
  Frames(3);
  EXPECT_NEAR(node->scale.x, 2, 0.01);
  EXPECT_NE(node->position, Vec2{});
  Wait(1s);
  EXPECT_EQ(node->scale, (Vec2{1, 1}));
  EXPECT_EQ(node->position, Vec2{});
}

}  // namespace
}  // namespace engine
