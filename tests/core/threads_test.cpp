#include <atomic>
#include <condition_variable>
#include <latch>
#include <numeric>
#include <semaphore>
#include <thread>

#include "core/threads/loom.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/workers.h"
#include "support/app_test.h"

namespace Z_SDK {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ThreadsTest : public AppTest {
 protected:
  ThreadsTest() {
    Loom::Initialize();
    MainThreadDispatcher::InitializeOnLoad();
  }

  static void Fail() { throw std::runtime_error("boom"); }

  std::string trace;
};

TEST_F(ThreadsTest, BothQueuesKeepEachWorkersOrderAndRunOnTheMainThread) {
  constexpr int kEach = 200;
  std::vector<std::vector<int>> received(2 * Loom::maxThreads);
  const auto main = std::this_thread::get_id();
  for (int worker = 0; worker < Loom::maxThreads; ++worker) {
    Loom::RunAsync([&, worker] {
      const auto receive = [&](int list, int number) {
        return [&received, main, list, number] {
          if (std::this_thread::get_id() == main) received[list].push_back(number);
        };
      };
      for (int i = 0; i < kEach; ++i) {
        Loom::QueueOnMainThread(receive(2 * worker, i));
        MainThreadDispatcher::Enqueue(receive(2 * worker + 1, i));
      }
    });
  }
  std::vector<int> expected(kEach);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_TRUE(StepUntil([&] { return std::ranges::count(received, expected) == std::ssize(received); }));
}

TEST_F(ThreadsTest, LoomGoesOnAfterAFailureAndLeavesNewActionsForTheNextFrame) {
  Loom::QueueOnMainThread(Fail);
  Loom::QueueOnMainThread([&] {
    trace += 'a';
    Loom::QueueOnMainThread([&](const std::any& mark) { trace += std::any_cast<char>(mark); }, 'b');
  });
  Frames();
  EXPECT_EQ(trace, "a");
  EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
  Frames();
  EXPECT_EQ(trace, "ab");
}

TEST_F(ThreadsTest, DelayedItemsFollowGameTimeAndRunInQueueOrder) {
  const auto note = [&](const std::any& mark) { trace += std::any_cast<char>(mark); };
  Loom::QueueOnMainThread(note, 'a', 2);
  Loom::QueueOnMainThread(note, 'b', 1.995f);
  Time::SetScale(0);
  Wait(3s);
  Time::SetScale(1);
  Frames(119);
  EXPECT_EQ(trace, "");
  Frames();
  EXPECT_EQ(trace, "ab");
}

TEST_F(ThreadsTest, ANinthJobWaitsForASlotWhichAFailingJobFreesSilently) {
  std::counting_semaphore<> gate(0);
  std::latch running(Loom::maxThreads);
  for (int i = 0; i < Loom::maxThreads; ++i) {
    Loom::RunAsync([&] {
      running.count_down();
      gate.acquire();
      Fail();
    });
  }
  running.wait();

  // Long enough for a ninth job to start too early, if it could.
  std::atomic<bool> opened = false;
  std::promise<bool> ninth;
  std::future<bool> startedAfterOpening = ninth.get_future();
  std::jthread opener([&] {
    startedAfterOpening.wait_for(150ms);
    opened = true;
    gate.release(Loom::maxThreads);
  });
  Loom::RunAsync([&] { ninth.set_value(opened); });
  opener.join();
  Workers::StopAll();
  EXPECT_TRUE(startedAfterOpening.get());
}

TEST_F(ThreadsTest, TheDispatcherDrainsUntilEmptyPastFailures) {
  MainThreadDispatcher::InitializeOnLoad();
  MainThreadDispatcher::Enqueue(Fail);
  MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { trace += 'b'; }); });
  MainThreadDispatcher::EditorUpdate();
  EXPECT_EQ(trace, "");
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(trace, "b");
  EXPECT_THAT(TakeErrors(), ElementsAre("Error while executing action on main thread: boom", "boom"));
}

TEST_F(ThreadsTest, AnAsynchronousActionReportsHowItsOperationEnded) {
  std::promise<void> good, bad;
  auto succeeded = MainThreadDispatcher::EnqueueAsync([&] { return good.get_future(); });
  auto failed = MainThreadDispatcher::EnqueueAsync([&] { return bad.get_future(); });
  auto cancelled = MainThreadDispatcher::EnqueueAsync([] { return std::promise<void>().get_future(); });
  auto neverBegun =
      MainThreadDispatcher::EnqueueAsync([]() -> std::future<void> { throw std::range_error(""); });
  Frames();
  EXPECT_EQ(succeeded.wait_for(0s), std::future_status::timeout);

  good.set_value();
  bad.set_exception(std::make_exception_ptr(std::domain_error("")));
  Frames();
  EXPECT_TRUE(succeeded.get());
  EXPECT_THROW(failed.get(), std::domain_error);
  EXPECT_THROW(cancelled.get(), std::future_error);
  EXPECT_THROW(neverBegun.get(), std::range_error);
}

TEST_F(ThreadsTest, QuittingStopsAndJoinsWorkers) {
  bool ended = false;
  Workers::Start([&](std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
    ended = Workers::IsStopping();
  });
  app.reset();
  EXPECT_TRUE(ended);
}

TEST_F(ThreadsTest, AStuckJobNeitherHoldsUpQuittingNorReachesTheNextRun) {
  const auto release = std::make_shared<std::latch>(1), queued = std::make_shared<std::latch>(1);
  Loom::RunAsync([this, release, queued] {
    release->wait();
    Loom::QueueOnMainThread([this] { trace += '!'; });
    queued->count_down();
  });
  Restart();
  EXPECT_THAT(LogLines(), Contains(HasSubstr("left behind")));

  Loom::Initialize();
  release->count_down();
  queued->wait();
  Frames();
  EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace Z_SDK
