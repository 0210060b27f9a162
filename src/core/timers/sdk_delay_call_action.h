#pragma once

#include <functional>
#include <string>

#include "core/collections/dictionary.h"
#include "core/singleton/mono_singleton.h"
#include "core/timers/named_routines.h"

namespace Z_SDK {

/// The SDK's runner of delayed calls, named routines and named per-frame actions. Empty actions are allowed.
class DelayCallAction : public MonoSingleton<DelayCallAction>, public NamedRoutines {
 public:
  static constexpr MonoSingletonAttribute kPlace{"[DelayCallAction]"};
  using UpdateAction = std::function<void(float deltaTime)>;

  // After that many seconds of game time. Once the runner is gone they do nothing.
  static void DelayStart(float time, Action action);
  static void DelayAction(float time, Action action) { DelayStart(time, std::move(action)); }
  Routine DelayFloat(float time, Action action);

  void NextFrame(Action action) { Delay(std::move(action)); }
  Routine Delay(Action action);

  /// Replaces the action of that name. One that is added by a per-frame action first runs in the next frame.
  void AddUpdateAction(const std::string& name, UpdateAction action);
  void RemoveUpdateAction(const std::string& name);
  void RemoveAllUpdateAction();

  void Update() override;

 private:
  Dictionary<std::string, std::shared_ptr<UpdateAction>> updateActions, updateActionsTempDic;
  bool isRunAction = false;
};

}  // namespace Z_SDK
