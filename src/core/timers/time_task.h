#pragma once

#include <functional>

#include "core/timers/task_callback.h"

namespace Zelvik {

/// Something that is stepped in every frame until it has finished.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void ToUpdate(float deltaTime) = 0;
  virtual bool IsFinish() const = 0;
  virtual void Finish() = 0;
};

/// A countdown, or a per-frame function. What either throws is dropped without a message.
class TimeTask : public IUpdate {
 public:
  /// Takes the frame's game time and gives true when it is done.
  using FrameFunction = std::function<bool(float)>;

  TimeTask(float delay, bool repeats, TaskCallback callback)
      : timeDelay(delay), timeDelayOnly(delay), repeat(repeats), timeTaskCallBack(std::move(callback)) {}
  TimeTask(float delay, TaskCallback callback) : TimeTask(delay, true, std::move(callback)) {}
  TimeTask(FrameFunction function, Action onFinish)
      : action(std::move(function)), finishAction(std::move(onFinish)) {}

  void OnDoTask() const;

  void ToUpdate(float deltaTime) override;
  bool IsFinish() const override { return isFinish; }
  void Finish() override;

  float timeDelay = 0;            ///< seconds left
  const float timeDelayOnly = 0;  ///< the full delay
  bool repeat = false;
  const TaskCallback timeTaskCallBack;

 private:
  bool isFinish = false;
  FrameFunction action;
  Action finishAction;
};

}  // namespace Zelvik
