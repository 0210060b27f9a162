#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ad_interfaces.h"

namespace Z_SDK {

struct RandomObject {
  int Weight = 0;
};

/// A network that may be drawn.
struct ItemRandomObject : RandomObject {
  int item = 0;  ///< its index in the list that it came from
  std::string name;
  ADTYPE adtype = ADTYPE::A_Auto;
};

/// The weights of the networks, and the draws by weight. Main thread only.
namespace AdRandomCtr {

/// "cn" serves Simplified Chinese and "other" every other language. A limit is the most picks of one network
/// in a row.
struct Weights {
  std::vector<ItemRandomObject> cn, other;
  int oneAdPlayMaxCount = 2;
  std::vector<ItemRandomObject> cnInterstitialAd, otherInterstitialAd;
  int oneAdPlayMaxCountInterstitialAd = 2;
  int InterstitialAdWaitTime = 240;
};

/// Without candidates until a configuration has been loaded.
const Weights& Current();

/// Replaces the candidates by those of the text, or without one of the packaged "adsdkconfig". A fault in it
/// is an error line and ends the loading there.
void InitRandomConfig(const std::optional<std::string>& configJson = std::nullopt);
/// Fetches a server's configuration, and only logs it.
void InitRandomConfigUrl(const std::string& url);

/// The draw of the selection, from a list that is not empty. It reseeds the game's chance from the clock.
ItemRandomObject GetItemRandom3(const std::vector<ItemRandomObject>& itest);
/// What it gives for a drawn number: the entry in whose share that lies; on the edge of a share, any.
ItemRandomObject ItemAt(const std::vector<ItemRandomObject>& itest, int drawn);

// These leave the game's chance alone.
std::int32_t GetRandomSeed();
/// From a list that is not empty.
ItemRandomObject GetRandomItem2(const std::vector<ItemRandomObject>& list);
/// The indices of the weights, ordered by weight plus chance, highest first.
std::vector<std::size_t> RankByWeight(const std::vector<int>& weights);

/// `count` different entries, heavy ones more likely. The whole list unless `count` is a real part of it.
template <std::derived_from<RandomObject> T>
std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
  if (count <= 0 || count >= std::ssize(list)) return list;
  std::vector<int> weights;
  for (const T& entry : list) weights.push_back(entry.Weight);
  const std::vector<std::size_t> ranking = RankByWeight(weights);
  std::vector<T> chosen;
  for (int rank = 0; rank < count; ++rank) chosen.push_back(list[ranking[rank]]);
  return chosen;
}

}  // namespace AdRandomCtr
}  // namespace Z_SDK
