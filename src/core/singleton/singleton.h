#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/run_local.h"

namespace Zelvik {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  /// Runs once on every new instance, before it is handed out.
  virtual void OnSingletonInit() {}
};

/// A class whose constructor is private names this one as its friend.
class SingletonCreator {
 public:
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    std::unique_ptr<T> made(new T());
    static_cast<ISingleton&>(*made).OnSingletonInit();
    return made;
  }
};

/// The one T of this run, for an `ISingleton` that cannot derive from `Singleton`. Serves any thread.
template <class T>
class SingletonProperty {
 public:
  /// Made on first use, under a lock: neither its constructor nor `OnSingletonInit` may ask for it.
  static T& Instance() {
    State& state = RunLocal<State>();
    const std::scoped_lock lock(state.mLock);
    if (!state.mInstance) {
      state.mInstance = state.made.emplace_back(SingletonCreator::CreateSingleton<T>()).get();
    }
    return *state.mInstance;
  }

  /// The next `Instance` makes a new one. The old one stays usable until the run ends.
  static void Dispose() {
    State& state = RunLocal<State>();
    const std::scoped_lock lock(state.mLock);
    state.mInstance = nullptr;
  }

 private:
  struct State {
    std::mutex mLock;
    T* mInstance = nullptr;
    std::vector<std::unique_ptr<T>> made;
  };
};

/// The base of a plain service that exists once: `class SqlMgr : public Singleton<SqlMgr>`.
template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() { return SingletonProperty<T>::Instance(); }
  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
};

}  // namespace Zelvik
