#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pack/files.h"
#include "pack/report.h"

namespace pack {

/// A piece of YAML that remembers its place, also after it has been merged into another file's.
struct Value {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  Place place;
  std::string key;  ///< of a member of a map
  std::string text;
  bool quoted = false;
  bool overrides = false;    ///< it has taken the place of an inherited value
  std::vector<Value> items;  ///< the elements or the members, as written

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The member of that key, even if it is null.
  const Value* Find(std::string_view member) const;
  /// The member of that key, unless it is null.
  const Value* Given(std::string_view member) const;
  /// Anything but a list counts as a list of one.
  std::span<const Value> AsList() const { return IsList() ? std::span(items) : std::span(this, 1); }

  /// Maps merge by key, new keys last; anything else is replaced.
  void Merge(const Value& over);
  /// Merges one member into this map.
  void MergeMember(const Value& member);
};

/// Nothing unless the whole text is one finite number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// A file that holds a map. An empty or a faulty one gives an empty map.
Value LoadYaml(const fs::path& file, Report& report);

/// Reports a value that is no map, and members with other keys than these.
void ExpectKeys(const Value& map, std::span<const std::string_view> keys, Report& report);

}  // namespace pack
