#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"

namespace Z_SDK::Tools {

/// Letters from a to z, or from A to Z. They make ids, so they do not follow the game's seed.
std::string RandomString(int size, bool lowerCase);

/// A copy in random order.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& ListT) {
  std::vector<T> shuffled;
  for (const T& item : ListT) {
    shuffled.insert(shuffled.begin() + engine::Random::Range(0, static_cast<int>(shuffled.size()) + 1), item);
  }
  return shuffled;
}

template <class T>
std::vector<T> RandomSort(const std::vector<T>& array) {
  return RandomSortList(array);
}

}  // namespace Z_SDK::Tools
