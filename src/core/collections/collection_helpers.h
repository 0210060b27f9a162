#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/collections/dictionary.h"
#include "core/json/json_util.h"
#include "engine/base/log.h"

namespace Zelvik::SceneExtensions {

/// The low 32 bits of the device's time in ticks of 100 ns since the year 1.
std::uint32_t ClockSeed();

/// Shuffles in place, by swapping each item with any item of the list. Serves any thread.
template <class T>
void RandomSortList(std::vector<T>& sources) {
  std::mt19937 random(ClockSeed());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::size_t j = std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(random);
    if (j != i) std::swap(sources[i], sources[j]);
  }
}

// A whole number from the first of the two to the second. Any other count is an error line, and gives 0.
std::int64_t ToRandomValue(const std::vector<std::int64_t>& range);
std::int64_t ToRandomValue(const std::vector<std::string>& range);

/// `dict1` wins on shared keys.
template <class Key, class Value>
Dictionary<Key, Value> Merge(Dictionary<Key, Value> dict1, const Dictionary<Key, Value>& dict2) {
  for (const auto& [key, value] : dict2) dict1.TryAdd(key, value);
  return dict1;
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

/// A copy by way of JSON. A failure is an error line, and gives nothing.
template <class T>
std::optional<T> CloneObj(const T& cloneTarget) {
  try {
    return JsonUtil::FromJson<T>(JsonUtil::ToJson(cloneTarget));
  } catch (const std::exception& error) {
    LogError(std::string("Clone 失败 ") + error.what());
    return std::nullopt;
  }
}

}  // namespace Zelvik::SceneExtensions
