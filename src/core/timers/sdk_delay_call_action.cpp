#include "core/timers/sdk_delay_call_action.h"

#include "engine/base/log.h"

namespace Z_SDK {

void DelayCallAction::DelayStart(float time, Action action) {
  DelayCallAction* runner = TryInstance();
  if (runner && !runner->IsDoomed()) runner->DelayFloat(time, std::move(action));
}

Routine DelayCallAction::DelayFloat(float time, Action action) {
  co_await Seconds(time);
  if (action) action();
}

Routine DelayCallAction::Delay(Action action) {
  co_await engine::NextFrame{};
  if (action) action();
}

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
  auto& actions = isRunAction ? updateActionsTempDic : updateActions;
  actions.erase(name);
  actions[name] = std::make_shared<UpdateAction>(std::move(action));
}

void DelayCallAction::RemoveUpdateAction(const std::string& name) {
  updateActions.erase(name);
  updateActionsTempDic.erase(name);
}

void DelayCallAction::RemoveAllUpdateAction() {
  updateActions.clear();
  updateActionsTempDic.clear();
}

void DelayCallAction::Update() {
  isRunAction = true;
  // Over a copy, because an action may remove itself or others.
  for (const auto& entry : Dictionary(updateActions)) {
    const UpdateAction& action = *entry.second;
    if (action && updateActions.contains(entry.first)) Guarded([&] { action(Time::Delta()); });
  }
  isRunAction = false;
  for (const auto& [name, action] : std::exchange(updateActionsTempDic, {})) AddUpdateAction(name, *action);
}

}  // namespace Z_SDK
