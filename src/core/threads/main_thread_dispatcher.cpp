/*
 * Runs queued actions on the main thread and follows the asynchronous operations that some of them
 * begin. Each Update drains the queue, then polls the operations without waiting. An operation's
 * end, or its exception, passes into the promise whose future EnqueueAsync returned.
 */
#include "core/threads/main_thread_dispatcher.h"

#include <list>

#include "core/singleton/persistent_component.h"
#include "core/threads/action_queue.h"
#include "core/threads/workers.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/scene/scene.h"

namespace Zelvik::MainThreadDispatcher {
namespace {

class MainThreadDispatcherComponent : public Component {
 public:
  void Update() override { ProcessQueue(); }
  void OnApplicationQuit() override { Workers::StopAll(); }
};

struct Operation {
  std::future<void> running;
  std::shared_ptr<std::promise<bool>> outcome;
};

struct State {
  ActionQueue executionQueue;
  std::list<Operation> operations;
};

void Run(const Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogError(std::string("Error while executing action on main thread: ") + error.what());
    LogError(error.what());
  }
}

bool ReportIfEnded(Operation& operation) {
  try {
    // Only a timeout means still running. A deferred future reports neither ready nor timeout, so
    // it goes on to get(), which runs it here.
    if (operation.running.wait_for(0s) == std::future_status::timeout) return false;
    operation.running.get();
    operation.outcome->set_value(true);
  } catch (...) {
    operation.outcome->set_exception(std::current_exception());
  }
  return true;
}

}  // namespace

void InitializeOnLoad() { EnsureDispatcherComponentExists(); }

void EnsureDispatcherComponentExists() {
  if (Scene::FindComponent<MainThreadDispatcherComponent>()) return;
  CreatePersistent<MainThreadDispatcherComponent>("MainThreadDispatcher");
}

void Enqueue(Action action) {
  if (!Workers::IsStopping()) RunLocal<State>().executionQueue.Add(std::move(action));
}

std::future<bool> EnqueueAsync(std::function<std::future<void>()> asyncAction) {
  // Shared because Action must be copyable and a promise is not. If the action is dropped, the
  // last owner goes and the caller's future reports a broken promise.
  const auto outcome = std::make_shared<std::promise<bool>>();
  std::future<bool> result = outcome->get_future();
  Enqueue([asyncAction = std::move(asyncAction), outcome] {
    try {
      RunLocal<State>().operations.push_back({asyncAction(), outcome});
    } catch (...) {
      // A failure to start goes to the caller's future instead of reaching Run and its log.
      outcome->set_exception(std::current_exception());
    }
  });
  return result;
}

void ProcessQueue() {
  State& state = RunLocal<State>();
  // Whole batches are taken and run without the queue's lock, so actions may enqueue more. One
  // that always enqueues itself again would keep this loop from ending.
  for (std::vector<Action> batch; !(batch = state.executionQueue.TakeAll()).empty();) {
    for (const Action& action : batch) Run(action);
  }
  state.operations.remove_if(ReportIfEnded);
}

void EditorUpdate() {
  if (!App::IsRunning()) ProcessQueue();
}

}  // namespace Zelvik::MainThreadDispatcher
