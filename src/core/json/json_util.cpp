/*
 * Turns values into JSON text and back for the ToJson and FromJson templates. Those hand a
 * callback to Print or Parse, which own the tree and the exception handling, while the Write and
 * Read overloads move the data inside that callback. A missing object takes the separate path
 * through PrintNull.
 */
#include "core/json/json_util.h"

#include <fmt/core.h>

#include "core/crypto/aes.h"
#include "core/crypto/base64.h"
#include "engine/base/log.h"
#include "engine/json/parse_json.h"
#include "engine/json/record_json.h"

namespace Zelvik::JsonUtil {
namespace detail {

std::string Print(const Writer& write, bool indented, std::string_view fileName) {
  try {
    Json json;
    write(json);
    return json.dump(indented ? 2 : -1);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("[{}]--对象转成json字符串 异常--{}", fileName, error.what()));
  }
}

std::string PrintNull() {
  LogWarning("--------JsonUtil.ToJson object is NULL--------");
  return {};
}

bool Parse(std::string_view json, std::string_view key, const Reader& read) {
  if (json.empty()) return false;
  // With a key given, the first character decides: "{" means plain text, while anything else, a
  // leading space or "[" included, is decrypted.
  const bool encrypted = !key.empty() && json.front() != '{';
  // Stands before the try so that a failed decryption reaches the caller instead of becoming
  // false.
  const std::string text = encrypted ? AesDecrypt_ECB(json, key) : std::string(json);
  try {
    const Json tree = ParseJson(text);
    if (tree.is_null()) return false;
    read(tree);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Write(Json& json, const Type& type, const void* value) { json = WriteValue(type, value); }

void Write(Json& json, const TextMap& value) {
  json = Json::object();
  for (const auto& [name, text] : value) json[name] = text;
}

void Write(Json& json, const Json& value) { json = value; }

void Read(const Json& json, const Type& type, void* value) {
  ReadValue(type, value, json, {.ignoreCase = true});
}

void Read(const Json& json, TextMap& value) {
  for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
    // A null becomes the empty text and the number 5 the text "5". For true or a nested object,
    // get throws, which Parse turns into false.
    value[name] = member.is_null() ? "" : member.is_number() ? member.dump() : member.get<std::string>();
  }
}

void Read(const Json& json, Json& value) { value = json; }

}  // namespace detail

std::string AesDecrypt_ECB(std::string_view str, std::string_view key) {
  return str.empty() ? std::string() : Aes::Decrypt(Base64::Decode(str), key);
}

}  // namespace Zelvik::JsonUtil
