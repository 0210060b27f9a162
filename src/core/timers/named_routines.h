#pragma once

#include <map>
#include <string>

#include "core/namespaces.h"
#include "engine/time/routine.h"

namespace Zelvik {

/// What the delayed-call runners have in common: routines kept under names.
class NamedRoutines {
 public:
  /// Takes a started routine, and stops the one that had the name.
  void AddCoroutine(const std::string& name, Routine routine);
  void RemoveCoroutine(const std::string& name);
  void RemoveAllCoroutine();

 private:
  std::map<std::string, Routine> m_Coroutines;
};

}  // namespace Zelvik
