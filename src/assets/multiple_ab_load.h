#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/action.h"

namespace Zelvik {

/// One load of a list of bundles. The requests that it waits for keep it alive.
class MultipleAbLoad : public std::enable_shared_from_this<MultipleAbLoad> {
 public:
  MultipleAbLoad(std::vector<std::string> names, bool showLoad, Action complete, Action fiald);

  void Load();

 private:
  std::vector<std::string> abNames;
  Action onComplete, onFiald;
  bool isShowLoad;
  std::size_t loadCout = 0;
};

}  // namespace Zelvik
