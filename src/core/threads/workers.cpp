/*
 * Gives each job its own thread and keeps the handles in one pool. A worker signals its future
 * when its job is over, which lets Start clear out ended workers and StopAll wait with a time
 * limit. Once StopAll has run, the pool takes no more jobs.
 */
#include "core/threads/workers.h"

#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Zelvik::Workers {
namespace {

constexpr std::chrono::seconds kGrace{1};

// Stays empty on threads that are not workers, so IsStopping is false there.
thread_local std::stop_token ownToken;

struct Worker {
  std::future<void> ended;
  std::jthread thread;
};

class Pool {
 public:
  ~Pool() { StopAll(); }

  void Start(Job job) {
    const std::scoped_lock lock(mutex_);
    if (stopped_) return;
    workers_.remove_if([](const Worker& worker) {
      return worker.ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::promise<void> ended;
    std::future<void> future = ended.get_future();
    std::jthread thread([job = std::move(job), ended = std::move(ended)](std::stop_token token) mutable {
      ownToken = token;
      Guarded([&] { job(token); });
      // Destroys the job's captures before the end is signalled, so whoever sees the future ready
      // knows they are gone.
      job = nullptr;
      ended.set_value();
    });
    workers_.push_back({std::move(future), std::move(thread)});
  }

  void StopAll() {
    std::list<Worker> workers;
    {
      const std::scoped_lock lock(mutex_);
      stopped_ = true;
      workers.swap(workers_);
    }
    for (Worker& worker : workers) worker.thread.request_stop();
    // One deadline for all: several stuck jobs together cost one second, not one each.
    const auto deadline = std::chrono::steady_clock::now() + kGrace;
    for (Worker& worker : workers) {
      if (worker.ended.wait_until(deadline) == std::future_status::ready) continue;
      LogWarning("A background job did not stop in time and is left behind.");
      // Destroying a joinable jthread joins it, which would block here until the job ended.
      worker.thread.detach();
    }
  }

 private:
  std::mutex mutex_;
  std::list<Worker> workers_;
  bool stopped_ = false;
};

}  // namespace

void Start(Job job) {
  if (!IsStopping()) RunLocal<Pool>().Start(std::move(job));
}

bool IsStopping() { return ownToken.stop_requested(); }

void StopAll() { RunLocal<Pool>().StopAll(); }

}  // namespace Zelvik::Workers
