/*
 * Keeps at most one routine under each name: adding under a name in use first stops the old one.
 */
#include "game/boot/coroutine_manager.h"

namespace Brisel1 {

void CoroutineManager::AddCoroutine(const std::string& name, Routine routine) {
  RemoveCoroutine(name);
  m_Coroutines[name] = std::move(routine);
}

void CoroutineManager::RemoveCoroutine(const std::string& name) {
  if (auto entry = m_Coroutines.extract(name)) entry.mapped().Stop();
}

}  // namespace Brisel1
