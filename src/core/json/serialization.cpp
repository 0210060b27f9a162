/*
 * Parses the whole text on each call and reads one named member into the caller's value, so
 * loading a dictionary parses its text twice.
 */
#include "core/json/serialization.h"

#include "engine/json/parse_json.h"

namespace Zelvik::detail {

bool ReadJsonMember(std::string_view json, const char* name, const Type& type, void* value) {
  const Json object = ParseJson(json);
  if (!object.is_object()) throw std::runtime_error("the text is no JSON object");
  const auto member = object.find(name);
  if (member == object.end()) return false;
  ReadValue(type, value, *member);
  return true;
}

}  // namespace Zelvik::detail
