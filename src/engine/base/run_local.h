#pragma once

#include <atomic>

namespace engine {

/// Fills an empty slot with what `make` gives, and remembers to `destroy` it.
void* CreateRunLocal(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));

/// Ends a run: destroys every run-local object, newest first.
void DestroyRunLocals();

/// The one T of this run of the application: made on first use (from any thread), destroyed with the `App`.
/// It takes the place of mutable statics, so that one process can start the game afresh many times.
template <class T>
T& RunLocal() {
  static std::atomic<void*> slot;
  void* object = slot.load(std::memory_order_acquire);
  if (!object) {
    object = CreateRunLocal(
        slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
  }
  return *static_cast<T*>(object);
}

}  // namespace engine
