#include "engine/base/run_local.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

// Recursive, because one object's constructor may ask for another.
std::recursive_mutex mutex;
std::vector<Entry> entries;

std::optional<Entry> TakeNewest() {
  const std::scoped_lock lock(mutex);
  if (entries.empty()) return std::nullopt;
  const Entry newest = entries.back();
  entries.pop_back();
  return newest;
}

}  // namespace

void* CreateRunLocal(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
  const std::scoped_lock lock(mutex);
  if (!slot) {
    slot = make();
    entries.push_back({&slot, destroy});
  }
  return slot;
}

void DestroyRunLocals() {
  // Outside the lock: a destructor may wait for a thread that needs it.
  while (const std::optional<Entry> entry = TakeNewest()) {
    entry->destroy(*entry->slot);
    *entry->slot = nullptr;
  }
}

}  // namespace engine
