#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/crypto/aes.h"
#include "core/namespaces.h"

// The toolbox's digests and encodings. They serve any thread, and throw a `std::exception` for what they
// cannot read.
namespace Z_SDK::Tools {

/// 32 lower-case hexadecimal digits. The empty text gives a warning, and itself.
std::string md5(std::string_view source);
std::string md5file(const std::filesystem::path& file);

std::string Base64Encode(std::string_view message);
std::string Base64Decode(std::string_view message);

/// To and from Base64, under the bytes of `key`. An empty text, or for encrypting an empty key, gives the
/// empty text.
std::string AesEncrypt(std::string_view str, std::string_view key, CipherMode mode);
std::string AesDecrypt(std::string_view str, std::string_view key, CipherMode mode);

/// 0 for a text that is no whole number.
int Str2Int(std::string_view str);

}  // namespace Z_SDK::Tools
