#pragma once

#include "core/singleton/mono_singleton_creator.h"
#include "engine/scene/component.h"

namespace Zelvik {

/// The base of a service that exists once, as a component on a node of its own (see
/// `MonoSingletonAttribute`). Main thread only.
template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  /// Made on first use. Throws where `TryInstance` gives null.
  static T& Instance() { return *Ref<T>(TryInstance()); }

  /// Null while the application is not running, and for good once the instance was destroyed other than by
  /// `Dispose`: that is how quitting looks, and a service must not come back to life then.
  static T* TryInstance() {
    if (!MonoSingletonCreator::CanCreate()) return nullptr;
    State& state = RunLocal<State>();
    if (state.made) return state.mInstance;
    T& instance = MonoSingletonCreator::FindOrPlace<T>();
    if (!state.made) {  // its `OnCreate` may have asked for it already
      state = {true, instance};
      static_cast<ISingleton&>(instance).OnSingletonInit();
    }
    return &instance;
  }

  /// Destroys this instance, so that the next `Instance` makes a new one.
  virtual void Dispose() {
    if (IsDoomed()) return;
    RunLocal<State>() = {};
    using namespace MonoSingletonCreator;
    Destroy(IsUnitTestMode() ? TopLevelOf(node()) : node());
  }

 private:
  struct State {
    bool made = false;
    Ref<T> mInstance;
  };
};

/// The same for a component and `ISingleton` that cannot derive from `MonoSingleton`. It is made again
/// whenever it is gone.
template <class T>
class MonoSingletonProperty {
 public:
  static T& Instance() {
    Ref<T>& instance = RunLocal<State>().mInstance;
    if (!instance) instance = MonoSingletonCreator::CreateMonoSingleton<T>();
    return *instance;
  }

  static void Dispose() {
    Ref<T>& instance = RunLocal<State>().mInstance;
    if (instance) MonoSingletonCreator::Destroy(instance->node());
    instance = nullptr;
  }

 private:
  struct State {
    Ref<T> mInstance;
  };
};

}  // namespace Zelvik
