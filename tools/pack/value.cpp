/*
 * Turns YAML text into `Value` trees and provides the lookup and merging that inheritance is built
 * on. `LoadYaml` gathers syntax errors, wrong encoding and excessive nesting in one handler, which
 * reports them and yields an empty map, so callers get a map in any case.
 */
#include "pack/value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/json/json.h"
#include "engine/storage/files.h"

namespace pack {
namespace {

/// Only an alias inside its own anchor gets this deep.
constexpr int kMaxDepth = 100;

Value Convert(const YAML::Node& node, const Place& place, Report& report, int depth) {
  // An alias to its own ancestor would recurse without end. The exception is caught in `LoadYaml`,
  // which then gives up the whole file.
  if (depth > kMaxDepth) throw YAML::ParserException(node.Mark(), "nested too deeply");
  const auto placeOf = [&](const YAML::Node& other) { return Place{place.file, other.Mark().line + 1}; };

  Value value{.place = place};
  if (node.IsScalar()) {
    value.kind = Value::Kind::Scalar;
    value.text = node.Scalar();
    // yaml-cpp tags a quoted scalar "!" and a plain one "?". This is what keeps "12" apart from
    // 12.
    value.quoted = node.Tag() == "!";
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    for (const YAML::Node& item : node)
      value.items.push_back(Convert(item, placeOf(item), report, depth + 1));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    for (const auto& pair : node) {
      // The place is the key's, since a nested value may start on a later line.
      Value member = Convert(pair.second, placeOf(pair.first), report, depth + 1);
      member.key = pair.first.Scalar();
      if (const Value* first = value.Find(member.key)) {
        report.Add(member.place, "duplicate key '{}', first at {}", member.key, first->place.ToString());
      } else {
        value.items.push_back(std::move(member));
      }
    }
  }
  return value;
}

/// The JSON library is the judge, as it is what must write the texts.
bool IsUtf8(const std::string& text) {
  try {
    engine::Json(text).dump();
    return true;
  } catch (const engine::Json::type_error&) {
    return false;
  }
}

}  // namespace

const Value* Value::Find(std::string_view member) const {
  const auto found = std::ranges::find(items, member, &Value::key);
  return found == items.end() ? nullptr : &*found;
}

const Value* Value::Given(std::string_view member) const {
  const Value* found = Find(member);
  return found && !found->IsNull() ? found : nullptr;
}

void Value::Merge(const Value& over) {
  // Merging {b: 3, c: 4} over {a: 1, b: 2} gives a 1, b 3, c 4, with b still in its old position.
  // The outer map's `overrides` stays as it is, and b's is set.
  if (IsMap() && over.IsMap()) {
    place = over.place;
    for (const Value& member : over.items) MergeMember(member);
  } else {
    *this = over;
    // Set after the assignment, which copies the flag of `over` as well.
    overrides = true;
  }
}

void Value::MergeMember(const Value& member) {
  const auto found = std::ranges::find(items, member.key, &Value::key);
  if (found == items.end()) {
    items.push_back(member);
  } else {
    found->Merge(member);
  }
}

Value LoadYaml(const fs::path& file, Report& report) {
  const Place top{file.string()};
  const std::string text = engine::ReadWholeFile(file);
  try {
    if (!IsUtf8(text)) throw YAML::ParserException(YAML::Mark(), "it is not UTF-8");
    Value value = Convert(YAML::Load(text), top, report, 0);
    if (value.IsMap()) return value;
    // An empty file is null and passes without a report.
    if (!value.IsNull()) report.Add(top, "expected a map");
  } catch (const YAML::Exception& error) {
    report.Add({top.file, error.mark.line + 1}, "bad YAML: {}", error.msg);
  }
  return {Value::Kind::Map, top};
}

void ExpectKeys(const Value& map, std::span<const std::string_view> keys, Report& report) {
  if (!map.IsMap()) return report.Add(map.place, "expected a map of {}", fmt::join(keys, ", "));
  for (const Value& member : map.items) {
    if (std::ranges::count(keys, member.key)) continue;
    report.Add(member.place, "unknown key '{}' (known: {})", member.key, fmt::join(keys, ", "));
  }
}

}  // namespace pack
