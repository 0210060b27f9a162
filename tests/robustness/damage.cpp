/*
 * Makes the damage for the robustness tests: a text has its bytes broken or, if it parses as JSON,
 * may instead get one odd value at a random place.
 */
#include "damage.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using engine::Json;

int Rounds(int usually) {
  const char* effort = std::getenv("DOORSTEP_EFFORT");
  return usually * (effort ? std::stoi(effort) : 1);
}

const std::vector<Json>& OddValues() {
  static const Json values = Json::parse(R"([
    null, true, 0, -1, 0.5, 1e300, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808,
    "", "%s {} \n'\"/../", "9223372036854775807 ", [], [7], [null, []], {}, {"x": {"y": 1}}])");
  return values.get_ref<const Json::array_t&>();
}

// The first place is the empty pointer, the whole. Each member's own places then follow behind its
// name or index, so {"a": [7]} gives "", "/a" and "/a/0".
std::vector<Json::json_pointer> PlacesIn(const Json& document) {
  std::vector<Json::json_pointer> places(1);
  if (!document.is_structured()) return places;
  for (const auto& [name, member] : document.items()) {
    for (const auto& below : PlacesIn(member)) places.push_back(Json::json_pointer() / name / below);
  }
  return places;
}

std::string Vandal::Garbled(std::string bytes) {
  // The data must hold at least one byte, as Roll takes a remainder by its limit.
  const std::size_t at = Roll(bytes.size());
  // The stretch is 1 to 64 bytes long but stops where the data does: at 90 of 100 bytes, a roll of
  // 30 gives 121, cut to 100, so ten bytes change.
  const std::size_t end = std::min(bytes.size(), at + 1 + Roll(64));
  switch (Roll(4)) {
    case 0: bytes.resize(at); break;
    case 1: bytes[at] ^= static_cast<char>(1 << Roll(8)); break;
    case 2: std::fill(&bytes[at], &bytes[end], '\0'); break;
    default: std::generate(&bytes[at], &bytes[end], [this] { return static_cast<char>(Roll(256)); });
  }
  return bytes;
}

std::string Vandal::Spoiled(const std::string& text) {
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || Roll(2) == 0) return Garbled(text);
  const Json::json_pointer place = AnyOf(PlacesIn(document));
  document[place] = AnyOf(OddValues());
  return document.dump();
}

std::vector<std::string> Without(std::vector<std::string> lines, const std::vector<std::string>& texts) {
  std::erase_if(lines, [&](const std::string& line) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return line.find(text) != line.npos; });
  });
  return lines;
}
