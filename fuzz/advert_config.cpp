// The advert weights, packaged or from a server. Whatever the text, each list holds only networks with a
// share of the draw that is not negative, all shares together fit the draw, and every draw gives a network of
// its list: the one in whose share the number lies.
#include <cstdlib>
#include <iostream>
#include <limits>

#include "fuzz/fuzz_run.h"
#include "sdk/ads/selection/ad_random_ctr.h"

namespace {

using Z_SDK::ItemRandomObject;
using Candidates = std::vector<ItemRandomObject>;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << what << "\n";
  std::abort();
}

bool Holds(const Candidates& list, const ItemRandomObject& entry) {
  for (const ItemRandomObject& candidate : list) {
    if (candidate.name == entry.name && candidate.item == entry.item && candidate.Weight == entry.Weight)
      return true;
  }
  return false;
}

void CheckList(const Candidates& list, const char* which) {
  std::int64_t total = 0;
  for (const ItemRandomObject& entry : list) {
    if (entry.Weight < 0) Fail(std::string("A negative weight in ") + which);
    total += entry.Weight;
  }
  if (total > std::numeric_limits<int>::max())
    Fail(std::string("The shares do not fit the draw in ") + which);
  if (list.empty()) return;

  // The number drawn lies in one share, or on an edge, where any candidate may be given.
  std::int64_t start = 0;
  for (const ItemRandomObject& entry : list) {
    if (entry.Weight > 1) {
      const ItemRandomObject drawn = Z_SDK::AdRandomCtr::ItemAt(list, static_cast<int>(start + 1));
      if (drawn.item != entry.item) Fail(std::string("A draw gives another share's network in ") + which);
    }
    start += entry.Weight;
  }
  if (!Holds(list, Z_SDK::AdRandomCtr::GetItemRandom3(list)) ||
      !Holds(list, Z_SDK::AdRandomCtr::GetRandomItem2(list))) {
    Fail(std::string("A draw gives a network of no candidate in ") + which);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  Z_SDK::AdRandomCtr::InitRandomConfig(fuzz::Text(data, size));
  const Z_SDK::AdRandomCtr::Weights& weights = Z_SDK::AdRandomCtr::Current();
  CheckList(weights.cn, "cn");
  CheckList(weights.other, "other");
  CheckList(weights.cnInterstitialAd, "the interstitials' cn");
  CheckList(weights.otherInterstitialAd, "the interstitials' other");
  return 0;
}
