#pragma once

#include <functional>

#include "sdk/ads/selection/ad_random_ctr.h"
#include "sdk/ads/selection/ad_selection.h"

// The weighted choice of a network, for interstitials and rewarded adverts alike.
namespace Z_SDK::AdSelection {

using IsReadyFor = std::function<bool(ADTYPE)>;

struct WeightedKind {
  std::vector<ItemRandomObject> candidates;
  int repeatLimit;
  IsReadyFor isReady;
  const char *counterLogName, *choiceLogName;
};

/// Draws among the candidates that are ready; `A_Auto` when none is. A pick that goes beyond the repeat limit
/// gives way to `DrawExcluding`.
ADTYPE ChooseByWeight(const WeightedKind& kind, LookCount& lookCount);

/// Draws by `GetAdLoacWeight` among all other members of `ADTYPE` that are ready; `A_Auto` when none is.
ADTYPE DrawExcluding(ADTYPE excluded, const IsReadyFor& isReady);
int GetAdLoacWeight(ADTYPE adtype);

}  // namespace Z_SDK::AdSelection
