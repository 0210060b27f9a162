#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "engine/reflect/type.h"

// JSON of anything that has a `Type`: above all records declared with RECORD, field by field in declared
// order.
namespace engine {

/// Reads the values that only make sense in a template: references, sprites, templates and events.
class ReferenceReader {
 public:
  virtual void Read(const Type& type, void* value, const Json& json) = 0;

 protected:
  ~ReferenceReader() = default;
};

/// Whether the key names the field without regard to case, as `ignoreCase` reads it.
bool NamesAnyCase(std::string_view key, std::string_view field);

struct ReadOptions {
  /// A key that matches no field exactly may match one without regard to case.
  bool ignoreCase = false;
  ReferenceReader* references = nullptr;
};

/// Unknown keys are skipped; absent and null ones leave the field as it is. Throws when a value does not fit.
void ReadValue(const Type& type, void* value, const Json& json, const ReadOptions& options = {});
void ReadFields(const Class& cls, void* object, const Json& json, const ReadOptions& options = {});
Json WriteValue(const Type& type, const void* value);

void ParseValue(const Type& type, void* value, std::string_view text, const ReadOptions& options);
std::string PrintValue(const Type& type, const void* value);

/// Compact, without spaces.
template <class T>
std::string ToJson(const T& value) {
  return PrintValue(TypeOf<T>(), &value);
}

/// Throws a `std::exception` when the text is no JSON of a T.
template <class T>
T FromJson(std::string_view text, const ReadOptions& options = {}) {
  T value{};
  ParseValue(TypeOf<T>(), &value, text, options);
  return value;
}

}  // namespace engine
