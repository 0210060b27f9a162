#include "core/timers/time_mgr.h"

#include <algorithm>

namespace Zelvik {

void TimeMgr::AddTask(float timeDelay, bool repeat, TaskCallback timeTaskCallback) {
  AddTask(std::make_shared<TimeTask>(timeDelay, repeat, std::move(timeTaskCallback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> taskToAdd) {
  if (taskToAdd && std::ranges::count(taskList, taskToAdd) == 0) taskList.push_back(std::move(taskToAdd));
}

bool TimeMgr::RemoveTask(const TaskCallback& taskToRemove) {
  if (!taskToRemove) return false;
  const auto found = std::ranges::find_if(
      taskList, [&](const auto& task) { return task && task->timeTaskCallBack == taskToRemove; });
  if (found == taskList.end()) return false;
  found->reset();
  return true;
}

void TimeMgr::ActionUpdate(TimeTask::FrameFunction action) {
  NormalUpdateList.push_back(std::make_shared<TimeTask>(std::move(action), Action()));
}

void TimeMgr::RemoveAll() {
  NormalUpdateList.clear();
  std::ranges::fill(taskList, nullptr);
}

void TimeMgr::Update() {
  Tick();
  NormalLoopUpdate();
}

void TimeMgr::Tick() {
  for (std::size_t i = 0; i < taskList.size(); ++i) {
    const std::shared_ptr<TimeTask> task = taskList[i];
    if (!task) continue;
    task->timeDelay -= Time::Delta();
    if (task->timeDelay > Time::kTolerance) continue;
    task->OnDoTask();
    if (task->repeat) {
      task->timeDelay = task->timeDelayOnly;
    } else {
      taskList[i].reset();
    }
  }
  std::erase(taskList, nullptr);
}

void TimeMgr::NormalLoopUpdate() {
  normalLogicUpdateList = NormalUpdateList;
  for (const auto& entry : normalLogicUpdateList) entry->ToUpdate(Time::Delta());
  for (; !normalLogicUpdateList.empty(); normalLogicUpdateList.pop_back()) {
    const auto& entry = normalLogicUpdateList.back();
    if (!entry->IsFinish()) continue;
    entry->Finish();
    std::erase(NormalUpdateList, entry);
  }
}

}  // namespace Zelvik
