#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

// Keys have 16, 24 or 32 bytes. A bad key, and a text that does not decrypt, throw a `std::exception`.
namespace Zelvik {

enum class CipherMode { CBC = 1, ECB = 2 };

/// Bytes to bytes, with PKCS #7 padding. No vector travels with the text, so CBC starts from zeros.
namespace Aes {

std::string Encrypt(std::string_view plain, std::string_view key, CipherMode mode = CipherMode::ECB);
std::string Decrypt(std::string_view cipher, std::string_view key, CipherMode mode = CipherMode::ECB);

}  // namespace Aes

/// The key is given in hexadecimal; the cipher text is Base64 of a fresh nonce, the ciphertext and the tag.
namespace AesGcm {

inline constexpr std::string_view ALGORITHM_NAME = "AES";
inline constexpr int ALGORITHM_KEY_SIZE = 16;
inline constexpr int NONCE_LEN = 12;
inline constexpr int TAG_LEN = 16;

std::string Encrypt(std::string_view plainText, std::string_view secretKey);
std::string Decrypt(std::string_view cipherText, std::string_view secretKey);
/// All in bytes. `sealed` is the ciphertext and the tag; the nonce may have any length.
std::string Open(std::string_view sealed, std::string_view nonce, std::string_view key);

}  // namespace AesGcm
}  // namespace Zelvik
