#include "engine/json/parse_json.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int kDeepest = 128;

bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '[' || c == '{')) ++depth;
    if (!quoted && (c == ']' || c == '}')) --depth;
  }
  return depth > kDeepest;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsTooDeep(text)) throw std::runtime_error("the JSON is nested too deeply");
  return Json::parse(text);
}

Json ParseJsonOrNull(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace engine
