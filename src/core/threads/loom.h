#pragma once

#include <any>
#include <functional>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/scene/component.h"

namespace Z_SDK {

/// Hands work to worker threads, and their results back to the main thread.
class Loom : public Component {
 public:
  using ParamAction = std::function<void(const std::any&)>;
  static constexpr int maxThreads = 8;

  /// Makes the component, once per run. Main thread only.
  static void Initialize();
  /// Null once the component has been disabled.
  static Loom* Current();

  /// From any thread: runs `action` in the next pass, which is the first one if the component does not
  /// exist yet. What it throws is logged. What a worker queues while the application quits is dropped.
  static void QueueOnMainThread(Action action);
  /// A `time` other than 0 is a delay in game time, and may only be given on the main thread.
  static void QueueOnMainThread(ParamAction action, std::any param = {}, float time = 0);

  /// Runs `a` on a worker and drops what it throws. While `maxThreads` jobs run, it blocks the caller.
  /// A long job asks `Workers::IsStopping` as it goes. Main thread only.
  static void RunAsync(Action a);

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  static void RunAction(const Action& action);
};

}  // namespace Z_SDK
