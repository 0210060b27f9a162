/*
 * Passes actions between threads through state that lives apart from the component. Workers add to
 * a locked queue, and Update empties it on the main thread before it runs the delayed actions that
 * are due. RunAsync goes the other way, counting its jobs to hold them to the limit. Quitting
 * stops all workers.
 */
#include "core/threads/loom.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/singleton/persistent_component.h"
#include "core/threads/action_queue.h"
#include "core/threads/workers.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Z_SDK {
namespace {

struct DelayedQueueItem {
  double time;
  Action action;
};

// Apart from the component, so that workers never touch the scene.
struct State {
  bool initialized = false;
  Ref<Loom> current;
  ActionQueue actions;
  std::vector<DelayedQueueItem> delayed;
  /// Shared with the jobs, one of which may be left behind by the run.
  std::shared_ptr<std::atomic<int>> numThreads = std::make_shared<std::atomic<int>>(0);
};

// Moves the due actions out before any runs, since a running action may add to `delayed`. They
// come in the order they were added, not by due time.
std::vector<Action> TakeDue(std::vector<DelayedQueueItem>& delayed) {
  const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now() + Time::kTolerance; };
  std::vector<Action> due;
  for (DelayedQueueItem& item : delayed) {
    if (isDue(item)) due.push_back(std::move(item.action));
  }
  std::erase_if(delayed, isDue);
  return due;
}

}  // namespace

void Loom::Initialize() {
  // `initialized` is not reset when the component is disabled, so no second one is made in the
  // same run.
  if (App::IsRunning() && !RunLocal<State>().initialized) CreatePersistent<Loom>("Loom");
}

Loom* Loom::Current() {
  Initialize();
  return RunLocal<State>().current;
}

void Loom::QueueOnMainThread(Action action) {
  if (!Workers::IsStopping()) RunLocal<State>().actions.Add(std::move(action));
}

void Loom::QueueOnMainThread(ParamAction action, std::any param, float time) {
  Action bound = [action = std::move(action), param = std::move(param)] { action(param); };
  if (time == 0) return QueueOnMainThread(std::move(bound));
  Initialize();
  // This list has no lock, unlike `actions`, which is why a delay is for the main thread only.
  RunLocal<State>().delayed.push_back({Time::Now() + time, std::move(bound)});
}

void Loom::RunAsync(Action a) {
  Initialize();
  // A copy of the pointer, so a job that outlasts the run's state can still lower the count.
  const auto numThreads = RunLocal<State>().numThreads;
  while (*numThreads >= maxThreads) std::this_thread::sleep_for(100ms);
  ++*numThreads;
  // Frees the slot when the job goes, also if it never ran.
  const std::shared_ptr<void> slot(nullptr, [numThreads](void*) { --*numThreads; });
  Workers::Start([a = std::move(a), slot](std::stop_token) { RunAction(a); });
}

void Loom::RunAction(const Action& action) {
  try {
    action();
  } catch (const std::exception&) {
    // A job reports its own failures.
  }
}

void Loom::OnCreate() {
  State& state = RunLocal<State>();
  state.current = this;
  state.initialized = true;
}

void Loom::OnDisable() {
  State& state = RunLocal<State>();
  if (state.current == this) state.current = nullptr;
}

void Loom::Update() {
  State& state = RunLocal<State>();
  // Takes a single batch, so an action that queues another immediate one leaves it for the next
  // Update.
  for (const Action& action : state.actions.TakeAll()) Guarded(action);
  for (const Action& action : TakeDue(state.delayed)) Guarded(action);
}

void Loom::OnApplicationQuit() { Workers::StopAll(); }

}  // namespace Z_SDK
