/*
 * Drives the timer manager and two delayed-call runners through simulated frames, sixty to the
 * second. Callbacks append a letter to one shared trace, so a single string shows which of them
 * ran, how often and in what order. A test queues its work, steps time with Frames or Wait, and
 * then compares the trace.
 */
#include "core/timers/delay_call_action.h"
#include "core/timers/sdk_delay_call_action.h"
#include "core/timers/time_mgr.h"
#include "support/app_test.h"

namespace Zelvik {
namespace {

using testing::ElementsAre;

class TimersTest : public AppTest {
 public:
  void A() { trace += 'a'; }
  void B() { trace += 'b'; }
  void RemoveSelf() {
    trace += 'r';
    EXPECT_TRUE(timer.RemoveTask({this, &TimersTest::RemoveSelf}));
  }

 protected:
  Action Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  TimeMgr& timer = TimeMgr::Instance();
  std::string trace;
};

TEST_F(TimersTest, ACountdownThatRemovesItselfCostsItsNeighbourNothing) {
  timer.AddTask(1, false, TaskCallback(static_cast<TimersTest*>(this), &TimersTest::RemoveSelf));
  timer.AddTask(1, false, Note('b'));
  Frames(59);
  EXPECT_EQ(trace, "");
  Frames();
  // Both tasks come due on the 60th frame. The first leaves the list while that list is being run,
  // and 'b' must still get its turn in the same frame.
  EXPECT_EQ(trace, "rb");
  Wait(2s);
  EXPECT_EQ(trace, "rb");
}

TEST_F(TimersTest, RemovesOnlyTheFirstTaskOfTheSameMethod) {
  TimersTest* self = this;
  timer.AddTask(0, false, {self, &TimersTest::A});
  // One task object is listed twice yet runs once in the frame, so B, B and the second A give
  // "ba". Had the last A been removed instead of the first, the trace would be "ab".
  const auto task = std::make_shared<TimeTask>(0, false, TaskCallback(self, &TimersTest::B));
  timer.AddTask(task);
  timer.AddTask(task);
  timer.AddTask(0, false, {self, &TimersTest::A});

  EXPECT_FALSE(timer.RemoveTask({self, &TimersTest::RemoveSelf}));
  EXPECT_FALSE(timer.RemoveTask({}));
  EXPECT_TRUE(timer.RemoveTask({self, &TimersTest::A}));
  Frames();
  EXPECT_EQ(trace, "ba");
}

TEST_F(TimersTest, ARepeatDropsItsOvershootAndSurvivesThrowing) {
  // An interval of 2.5 frames comes due on the third, and the half frame over is dropped: 30 / 3 =
  // 10 runs, where carrying it over would give 12.
  timer.AddTask(2.5f / 60, true, [&] {
    trace += 'x';
    throw std::runtime_error("dropped");
  });
  Frames(30);
  EXPECT_EQ(trace.size(), 10u);
  timer.RemoveAll();
  Frames(30);
  EXPECT_EQ(trace.size(), 10u);
}

TEST_F(TimersTest, InAPauseCountdownsStandAndFrameFunctionsGetZero) {
  Time::SetScale(0);
  std::vector<float> deltas;
  timer.AddTask(0.01f, false, Note('a'));
  timer.ActionUpdate([&](float delta) {
    deltas.push_back(delta);
    // A throw does not unlist the function; returning true does, here in the third of five frames.
    if (deltas.size() == 1) throw std::runtime_error("dropped");
    return deltas.size() == 3;
  });
  Frames(5);
  EXPECT_THAT(deltas, ElementsAre(0, 0, 0));
  EXPECT_EQ(trace, "");
}

TEST_F(TimersTest, TheOlderRunnerWaitsOneFrameOrSecondsAndReplacesByName) {
  DelayCallAction& runner = DelayCallAction::Instance();
  // An int picks the next frame whatever its value, while a float counts seconds.
  runner.DelayStart(5, Note('f'));
  runner.DelayStart(0.5f, Note('s'));
  runner.AddCoroutine("x", runner.Delay(0.1f, Note('1')));
  runner.AddCoroutine("x", runner.Delay(0.2f, Note('2')));
  runner.RemoveCoroutine("never added");
  // Stopping the delay runs 'w' by the next frame, and '!' is dropped.
  ExCoroutine::WaitStop(runner.Delay(0.3f, Note('!')), Note('w'));
  Frames();
  EXPECT_EQ(trace, "fw");
  Wait(1s);
  EXPECT_EQ(trace, "fw2s");
}

TEST_F(TimersTest, PerFrameActionsMayReplaceAndRemoveEachOther) {
  auto& runner = Z_SDK::DelayCallAction::Instance();
  runner.AddUpdateAction("a", [&](float) {
    trace += '1';
    // The replacement goes to the end of the order and first runs in the next frame: "1c", then
    // "c2".
    runner.AddUpdateAction("a", [&](float) { trace += '2'; });
    runner.RemoveUpdateAction("b");
  });
  runner.AddUpdateAction("b", [&](float) { trace += 'b'; });
  runner.AddUpdateAction("c", [&](float) { trace += 'c'; });
  Frames(2);
  EXPECT_EQ(trace, "1cc2");
}

TEST_F(TimersTest, TheSdkRunnerDoesNothingOnceItIsGone) {
  using Runner = Z_SDK::DelayCallAction;
  Runner::DelayStart(0.1f, Note('a'));
  Runner::DelayStart(0.1f, nullptr);
  Runner::DelayStart(2, Note('b'));
  Wait(1s);
  // 'b' is still one second from due here. Losing the node drops it, and later calls are ignored.
  Runner::Instance().node().DestroyNow();
  Runner::DelayStart(0.1f, Note('c'));
  Wait(2s);
  EXPECT_EQ(trace, "a");
}

}  // namespace
}  // namespace Zelvik
