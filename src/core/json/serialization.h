#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/dictionary.h"
#include "engine/json/record_json.h"

namespace Zelvik {

/// The shapes of the game's save files. A wrapper is made to be written or read, and holds its own copy.
/// `FromJson` throws a `std::exception` for a damaged text.
template <class... T>
class Serialization;

namespace detail {

/// Reads one member of a JSON object. False when the object has none of that name.
bool ReadJsonMember(std::string_view json, const char* name, const Type& type, void* value);

template <class T>
bool ReadJsonMember(std::string_view json, const char* name, T& value) {
  return ReadJsonMember(json, name, TypeOf<T>(), &value);
}

}  // namespace detail

/// A list, as {"target":[...]}.
template <class T>
class Serialization<T> {
 public:
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

  static Serialization FromJson(std::string_view json) {
    std::vector<T> list;
    detail::ReadJsonMember(json, "target", list);
    return Serialization(std::move(list));
  }

  std::string ToJson() const { return R"({"target":)" + engine::ToJson(target) + "}"; }
  std::vector<T> ToList() const { return target; }

  std::vector<T> target;
};

/// A dictionary, as {"keys":[...],"values":[...]}.
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
 public:
  explicit Serialization(Dictionary<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

  /// The surplus of the longer list is dropped. A missing list and a repeated key are damage.
  static Serialization FromJson(std::string_view json) {
    Lists lists;
    if (!detail::ReadJsonMember(json, "keys", lists.keys) ||
        !detail::ReadJsonMember(json, "values", lists.values)) {
      throw std::runtime_error("a dictionary needs its keys and its values");
    }
    return Serialization(OnAfterDeserialize(lists));
  }

  std::string ToJson() const {
    const auto [keys, values] = OnBeforeSerialize();
    return R"({"keys":)" + engine::ToJson(keys) + R"(,"values":)" + engine::ToJson(values) + "}";
  }

  Dictionary<TKey, TValue> ToDictionary() const { return target; }

  Dictionary<TKey, TValue> target;

 private:
  struct Lists {
    std::vector<TKey> keys;
    std::vector<TValue> values;
  };

  Lists OnBeforeSerialize() const {
    Lists lists;
    for (const auto& [key, value] : target) {
      lists.keys.push_back(key);
      lists.values.push_back(value);
    }
    return lists;
  }

  static Dictionary<TKey, TValue> OnAfterDeserialize(const Lists& lists) {
    Dictionary<TKey, TValue> dictionary;
    for (std::size_t i = 0; i < std::min(lists.keys.size(), lists.values.size()); ++i) {
      if (!dictionary.TryAdd(lists.keys[i], lists.values[i])) throw std::runtime_error("a key occurs twice");
    }
    return dictionary;
  }
};

}  // namespace Zelvik
