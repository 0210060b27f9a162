#pragma once

#include <memory>
#include <vector>

#include "core/singleton/mono_singleton.h"
#include "core/timers/time_task.h"

namespace Zelvik {

/// The frame timer: countdowns and then per-frame functions, in game time. Both may add and remove others.
class TimeMgr : public MonoSingleton<TimeMgr> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/TimeMgr"};

  void AddTask(float timeDelay, bool repeat, TaskCallback timeTaskCallback);
  /// Ignores null and a task that is there already.
  void AddTask(std::shared_ptr<TimeTask> taskToAdd);
  /// Removes the first countdown that has this callback. False when there is none.
  bool RemoveTask(const TaskCallback& taskToRemove);

  /// Calls `action` in every frame until it gives true.
  void ActionUpdate(TimeTask::FrameFunction action);
  void RemoveAll();

  void Update() override;

 private:
  void Tick();
  void NormalLoopUpdate();

  /// A removed task leaves a null behind until the end of the next `Tick`, so that indices hold during one.
  std::vector<std::shared_ptr<TimeTask>> taskList;
  std::vector<std::shared_ptr<IUpdate>> NormalUpdateList, normalLogicUpdateList;
};

}  // namespace Zelvik
