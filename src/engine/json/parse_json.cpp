#include "engine/json/parse_json.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Object = Json::object_t;

/// Builds the tree as the library's own parser does, except in two ways. Its objects keep their order by a
/// search of all the names before each new one, which takes minutes for an object of a few hundred thousand
/// names; here each name is appended and a repeated one is found once its object is whole. And it stops at
/// the first level deeper than `kDeepestJson`, since much of what is done with a tree afterwards recurses.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit TreeBuilder(Json& root) : root_(root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(std::move(value)); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& name) override {
    name_ = std::move(name);
    return true;
  }
  bool end_object() override {
    WithoutRepeatedNames(open_.back()->get_ref<Object&>());
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // The library's own types, so that callers can tell its failures apart.
    if (const auto* parse = dynamic_cast<const Json::parse_error*>(&error)) throw *parse;
    if (const auto* range = dynamic_cast<const Json::out_of_range*>(&error)) throw *range;
    throw std::runtime_error("the JSON is damaged");
  }

 private:
  template <class Value>
  bool Put(Value&& value) {
    Place() = Json(std::forward<Value>(value));
    return true;
  }

  bool Open(Json value) {
    if (open_.size() >= kDeepestJson) {
      throw std::runtime_error(fmt::format("the JSON is nested more than {} deep", kDeepestJson));
    }
    Json& place = Place();
    place = std::move(value);
    open_.push_back(&place);
    return true;
  }

  /// Where the next value goes. A container that is open is not grown by anything else, so the places of
  /// those around it stay where they are.
  Json& Place() {
    if (open_.empty()) return root_;
    Json& container = *open_.back();
    if (container.is_array()) return container.get_ref<Json::array_t&>().emplace_back();
    return container.get_ref<Object&>().emplace_back(std::move(name_), nullptr).second;
  }

  /// A name given twice keeps its first place and its last value, as with the library's own parser.
  static void WithoutRepeatedNames(Object& object) {
    std::unordered_map<std::string_view, std::size_t> first;
    first.reserve(object.size());
    const auto repeated = [&] {
      for (const auto& [name, value] : object) {
        if (!first.emplace(name, first.size()).second) return true;
      }
      return false;
    };
    if (object.size() < 2 || !repeated()) return;
    Object kept;
    first.clear();
    for (auto& [name, value] : object) {
      if (const auto [at, added] = first.emplace(name, kept.size()); added) {
        kept.emplace_back(name, std::move(value));
      } else {
        (kept.begin() + static_cast<std::ptrdiff_t>(at->second))->second = std::move(value);
      }
    }
    object.swap(kept);
  }

  Json& root_;
  std::vector<Json*> open_;
  std::string name_;
};

}  // namespace

Json ParseJson(std::string_view text) {
  Json tree;
  TreeBuilder builder(tree);
  Json::sax_parse(text, &builder);
  return tree;
}

Json ParseJsonOrNull(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace engine
