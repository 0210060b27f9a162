#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/collections/dictionary.h"
#include "engine/json/json_fwd.h"
#include "engine/reflect/type.h"

/// The service layer's JSON. A T is whatever has an engine `Type` (a class declared with RECORD, a list, a
/// number, a text), a `TextMap` or a `Json` tree. Serves any thread.
namespace Zelvik::JsonUtil {

namespace detail {

using Writer = std::function<void(Json&)>;
using Reader = std::function<void(const Json&)>;

std::string Print(const Writer& write, bool indented, std::string_view fileName);
std::string PrintNull();
bool Parse(std::string_view json, std::string_view key, const Reader& read);

void Write(Json& json, const Type& type, const void* value);
void Write(Json& json, const TextMap& value);
void Write(Json& json, const Json& value);
template <class T>
void Write(Json& json, const T& value) {
  Write(json, TypeOf<T>(), &value);
}

void Read(const Json& json, const Type& type, void* value);
void Read(const Json& json, TextMap& value);
void Read(const Json& json, Json& value);
template <class T>
void Read(const Json& json, T& value) {
  Read(json, TypeOf<T>(), &value);
}

}  // namespace detail

/// Throws a `std::runtime_error` that names `fileName` when the value cannot be written.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                   bool isforceFormatNone = false) {
  return detail::Print([&](Json& json) { detail::Write(json, obj); }, prettyPrint && !isforceFormatNone,
                       fileName);
}

/// An absent object gives a warning and the empty text.
template <class T>
std::string ToJson(const std::optional<T>& obj, bool prettyPrint = false, std::string_view fileName = {},
                   bool isforceFormatNone = false) {
  return obj ? ToJson(*obj, prettyPrint, fileName, isforceFormatNone) : detail::PrintNull();
}

/// Nothing, silently, for a text that is empty or no JSON of a T. A key matches the member of exactly its
/// name, else one that differs in case. A `TextMap` takes numbers as their texts.
///
/// With a `key`, a text that does not begin with "{" is decrypted first, and a failure of that is thrown.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string_view /*fileName*/ = {},
                          std::string_view key = {}) {
  T value{};
  if (!detail::Parse(json, key, [&](const Json& tree) { detail::Read(tree, value); })) return std::nullopt;
  return std::optional<T>(std::in_place, std::move(value));
}

/// From Base64 of AES-ECB under the bytes of `key`. Empty for an empty text; throws when it does not decrypt.
std::string AesDecrypt_ECB(std::string_view str, std::string_view key);

}  // namespace Zelvik::JsonUtil
