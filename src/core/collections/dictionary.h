#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/namespaces.h"

namespace Zelvik {

/// A small map that keeps its keys in the order they were first added, as files and messages show them.
template <class Key, class Value>
class Dictionary {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &value_type::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value{}).second;
  }
  /// False, and no change, when the key is there already.
  bool TryAdd(Key key, Value value) {
    if (contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool erase(const Key& key) {
    const auto found = std::ranges::find(entries_, key, &value_type::first);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const Dictionary&) const = default;

 private:
  std::vector<value_type> entries_;
};

using TextMap = Dictionary<std::string, std::string>;

}  // namespace Zelvik
