#include "core/timers/time_task.h"

namespace Zelvik {
namespace {

// Silent, because a function that keeps failing would write a line in every frame.
void DroppingErrors(const Action& call) {
  try {
    call();
  } catch (const std::exception&) {
  }
}

}  // namespace

void TimeTask::OnDoTask() const {
  if (timeTaskCallBack) DroppingErrors([this] { timeTaskCallBack.Invoke(); });
}

void TimeTask::ToUpdate(float deltaTime) {
  if (!isFinish) DroppingErrors([&] { isFinish = action(deltaTime); });
}

void TimeTask::Finish() {
  if (finishAction) finishAction();
}

}  // namespace Zelvik
