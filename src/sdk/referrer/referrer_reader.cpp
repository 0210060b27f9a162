/*
 * Turns the parts of an encrypted install referrer into readable entries: hexadecimal text becomes
 * bytes, AES-GCM opens them, and a JSON object is flattened into a TextMap. Bad hexadecimal
 * throws, while a failed decryption or unreadable JSON ends in an empty result.
 */
#include "sdk/referrer/referrer_reader.h"

#include <stdexcept>

#include "core/crypto/aes.h"
#include "core/crypto/digest.h"
#include "engine/base/log.h"
#include "engine/json/parse_json.h"

namespace Z_SDK {
namespace {

// A string loses its JSON quotes; numbers, arrays and objects keep their JSON form, so an array of
// 1 and 2 becomes the text "[1,2]".
std::string TextForm(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string ReferrerReader::HexStringToBytes(const std::string& hex) {
  if (hex.size() % 2 == 0) return FromHex(hex);
  throw std::invalid_argument("Hex string must have an even length.  string length:" +
                              std::to_string(hex.size()));
}

std::optional<std::string> ReferrerReader::Decrypt(const std::string& ciphertext, const std::string& nonce,
                                                   const std::string& key) {
  try {
    return AesGcm::Open(ciphertext, nonce, key);
  } catch (const std::exception& error) {
    LogInfo(error.what());
    return std::nullopt;
  }
}

TextMap ReferrerReader::Flatten(const std::string& json) {
  const Json tree = ParseJsonOrNull(json);
  TextMap members;
  if (!tree.is_object()) return members;
  for (const auto& [key, value] : tree.items()) {
    if (!key.empty() && !value.is_null()) members[key] = TextForm(value);
  }
  return members;
}

}  // namespace Z_SDK
