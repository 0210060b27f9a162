/*
 * Stops a routine whenever its name is reused or removed. Entries leave the map before Stop is
 * called, so the map is already consistent then.
 */
#include "core/timers/named_routines.h"

#include <utility>

namespace Zelvik {

void NamedRoutines::AddCoroutine(const std::string& name, Routine routine) {
  RemoveCoroutine(name);
  m_Coroutines[name] = std::move(routine);
}

void NamedRoutines::RemoveCoroutine(const std::string& name) {
  if (auto entry = m_Coroutines.extract(name)) entry.mapped().Stop();
}

void NamedRoutines::RemoveAllCoroutine() {
  for (auto& [name, routine] : std::exchange(m_Coroutines, {})) routine.Stop();
}

}  // namespace Zelvik
