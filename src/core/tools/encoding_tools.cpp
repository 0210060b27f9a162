#include "core/tools/encoding_tools.h"

#include <stdexcept>

#include "core/crypto/base64.h"
#include "core/crypto/digest.h"
#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace Z_SDK::Tools {

std::string md5(std::string_view source) {
  if (!source.empty()) return Md5Hex(source);
  LogWarning("需要 MD5 的字符串为空");
  return {};
}

std::string md5file(const std::filesystem::path& file) {
  try {
    return Md5Hex(ReadWholeFile(file));
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
  }
}

std::string Base64Encode(std::string_view message) { return Base64::Encode(message); }

std::string Base64Decode(std::string_view message) { return Base64::Decode(message); }

std::string AesEncrypt(std::string_view str, std::string_view key, CipherMode mode) {
  return str.empty() || key.empty() ? "" : Base64::Encode(Aes::Encrypt(str, key, mode));
}

std::string AesDecrypt(std::string_view str, std::string_view key, CipherMode mode) {
  return str.empty() ? "" : Aes::Decrypt(Base64::Decode(str), key, mode);
}

int Str2Int(std::string_view str) { return ParseNumber<int>(str).value_or(0); }

}  // namespace Z_SDK::Tools
