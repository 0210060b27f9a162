/*
 * Converts between JSON and values in untyped memory, steered by a `Type` that tells what the
 * memory holds. `ReadValue` and `WriteValue` switch on its kind and recurse through list elements
 * and record fields, those of a base class first. Reading lays the JSON over the existing value,
 * so defaults survive where a key is absent or null. An error is thrown midway, and fields read
 * before it keep their new values.
 */
#include "engine/json/record_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/json/parse_json.h"

namespace engine {
namespace {

using Kind = Type::Kind;

template <class T>
T& As(void* value) {
  // Nothing checks this cast: the `Type` that chose T has to describe the object behind `value`.
  return *static_cast<T*>(value);
}

const Class& ClassOf(const Type& type) {
  const Class* cls = FindClass(*type.id);
  // `logic_error` marks a mistake in the program, here a missing declaration; JSON that does not
  // fit raises `runtime_error` or the library's own exceptions.
  if (!cls) throw std::logic_error(fmt::format("The record {} is not declared", type.id->name()));
  return *cls;
}

/// A key that names another field exactly belongs to that one.
const Json* FindKey(const Json& object, const Class& cls, std::string_view name, bool ignoreCase) {
  if (const auto exact = object.find(name); exact != object.end()) return &*exact;
  // With fields `id` and `ID`, a lone key `ID` does not fill `id` as well. Of several keys that
  // differ only in case, the first in the object wins.
  for (auto member = object.begin(); ignoreCase && member != object.end(); ++member) {
    if (NamesAnyCase(member.key(), name) && !cls.FindField(member.key())) return &*member;
  }
  return nullptr;
}

/// The library's own conversion would take true for 1.
const Json& Number(const Json& json) {
  if (!json.is_number())
    throw std::runtime_error(fmt::format("A number is expected, not {}", json.type_name()));
  return json;
}

template <class Integer>
Integer ReadInteger(const Json& json) {
  using Limits = std::numeric_limits<Integer>;
  // The range is checked before the conversion, which would not report an overflow itself:
  // 3000000000 for an `int` throws here. A fraction within the range passes and is cut, so 2.7 is
  // read as 2.
  const auto number = Number(json).get<long double>();
  if (number < Limits::min() || number > Limits::max()) {
    throw std::runtime_error(fmt::format("{} is out of range", json.dump()));
  }
  return json.get<Integer>();
}

void ReadList(const Type& type, void* list, const Json& json, const ReadOptions& options) {
  if (!json.is_array()) throw std::runtime_error(fmt::format("A list is expected, not {}", json.type_name()));
  type.resize(list, json.size());
  for (std::size_t i = 0; i < json.size(); ++i) ReadValue(*type.element, type.at(list, i), json[i], options);
}

int ReadEnum(const Type& type, const Json& json) {
  const Enum* names = FindEnum(*type.id);
  // A number is taken as the member's value without a look at the names. A text needs a declared
  // enum; without one it fails as not being a number.
  if (!json.is_string() || !names) return Number(json).get<int>();
  if (const std::optional<int> value = names->ValueOf(json.get<std::string>())) return *value;
  throw std::runtime_error(fmt::format("{} is no {}", json.dump(), names->name));
}

void WriteFields(const Class& cls, void* object, Json& json) {
  // Base and derived fields share one flat JSON object, with the base's keys in front.
  if (const Class* base = cls.Base()) WriteFields(*base, cls.toBase(object), json);
  for (const Field& field : cls.fields)
    json[std::string(field.name)] = WriteValue(*field.type, field.in(object));
}

/// 0.1f is written as 0.1, not as the double nearest to it.
double Shortest(float value) { return Json::parse(fmt::format("{}", value), nullptr, false).get<double>(); }

}  // namespace

bool NamesAnyCase(std::string_view key, std::string_view field) {
  // Taken as unsigned because `tolower` is undefined for negative values, which bytes outside
  // ASCII can be as a plain `char`.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(key, field, {}, lower, lower);
}

void ReadValue(const Type& type, void* value, const Json& json, const ReadOptions& options) {
  if (json.is_null()) return;
  // A list that is too short throws, and surplus numbers are ignored. The callers below read all
  // components before they assign, so a failure leaves the old value whole.
  const auto at = [&json](int index) { return Number(json.at(index)).get<float>(); };
  switch (type.kind) {
    case Kind::Bool: json.get_to(As<bool>(value)); break;
    case Kind::Int: As<int>(value) = ReadInteger<int>(json); break;
    case Kind::Int64: As<std::int64_t>(value) = ReadInteger<std::int64_t>(json); break;
    case Kind::Float: Number(json).get_to(As<float>(value)); break;
    case Kind::Double: Number(json).get_to(As<double>(value)); break;
    case Kind::Text: json.get_to(As<std::string>(value)); break;
    case Kind::Seconds: As<Seconds>(value) = Seconds(Number(json).get<float>()); break;
    case Kind::Vec2: As<Vec2>(value) = {at(0), at(1)}; break;
    case Kind::Vec3: As<Vec3>(value) = {at(0), at(1), at(2)}; break;
    case Kind::Color: As<Color>(value) = {at(0), at(1), at(2), at(3)}; break;
    case Kind::Enum: {
      const int member = ReadEnum(type, json);
      // The enum's own type is unknown here, so the member is copied as bytes; this needs an enum
      // as wide as an `int`.
      std::memcpy(value, &member, sizeof member);
      break;
    }
    case Kind::List: ReadList(type, value, json, options); break;
    case Kind::Record: ReadFields(ClassOf(type), value, json, options); break;
    default:
      // The remaining kinds are left to the caller's reader, without which they cannot be read.
      if (!options.references) throw std::logic_error("A reference can only be read from a template");
      options.references->Read(type, value, json);
  }
}

void ReadFields(const Class& cls, void* object, const Json& json, const ReadOptions& options) {
  if (!json.is_object()) {
    throw std::runtime_error(fmt::format("A {} record is expected, not {}", cls.name, json.type_name()));
  }
  // The base looks for its fields in the same JSON object. `toBase` supplies the address of the
  // base part, which need not equal that of the whole object.
  if (const Class* base = cls.Base()) ReadFields(*base, cls.toBase(object), json, options);
  for (const Field& field : cls.fields) {
    if (const Json* given = FindKey(json, cls, field.name, options.ignoreCase)) {
      ReadValue(*field.type, field.in(object), *given, options);
    }
  }
}

Json WriteValue(const Type& type, const void* source) {
  void* value = const_cast<void*>(source);  // the accessors serve reading and writing alike
  switch (type.kind) {
    case Kind::Bool: return As<bool>(value);
    case Kind::Int: return As<int>(value);
    case Kind::Int64: return As<std::int64_t>(value);
    case Kind::Float: return Shortest(As<float>(value));
    case Kind::Double: return As<double>(value);
    case Kind::Text: return As<std::string>(value);
    case Kind::Seconds: return Shortest(As<Seconds>(value).count());
    // Braces around bare numbers make a JSON list, the form that `at` in `ReadValue` takes back.
    case Kind::Vec2: return {As<Vec2>(value).x, As<Vec2>(value).y};
    case Kind::Vec3: return {As<Vec3>(value).x, As<Vec3>(value).y, As<Vec3>(value).z};
    case Kind::Color: return {As<Color>(value).r, As<Color>(value).g, As<Color>(value).b, As<Color>(value).a};
    case Kind::Enum: {
      int member = 0;
      std::memcpy(&member, value, sizeof member);
      // Written as its number even if the enum has names; `ReadEnum` accepts both.
      return member;
    }
    case Kind::List: {
      // Starting from an explicit array makes an empty list come out as [] and not as null.
      Json list = Json::array();
      for (std::size_t i = 0; i < type.size(value); ++i)
        list.push_back(WriteValue(*type.element, type.at(value, i)));
      return list;
    }
    case Kind::Record: {
      Json record = Json::object();
      WriteFields(ClassOf(type), value, record);
      return record;
    }
    default: throw std::logic_error("A reference cannot be written as JSON");
  }
}

void ParseValue(const Type& type, void* value, std::string_view text, const ReadOptions& options) {
  // The text is parsed in full first, so damaged JSON throws before `value` is touched.
  ReadValue(type, value, ParseJson(text), options);
}

std::string PrintValue(const Type& type, const void* value) {
  // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced,
  // where the default handler would throw.
  return WriteValue(type, value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
