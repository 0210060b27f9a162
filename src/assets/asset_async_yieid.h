#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"

namespace Zelvik {

/// A load of a list of bundles, for a routine to watch.
class AssetAsyncYieid {
 public:
  /// Begins the loads.
  static AssetAsyncYieid LoadAb(const std::vector<std::string>& abNames);

  /// True until every bundle has completed.
  bool keepWaiting() const { return !*isLoadOk; }

 private:
  /// Shared with the loads, which go on when the waiting routine is stopped.
  std::shared_ptr<bool> isLoadOk = std::make_shared<bool>(false);
};

}  // namespace Zelvik
