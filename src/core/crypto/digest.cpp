/*
 * Computes digests and keyed digests with OpenSSL and converts between bytes and hexadecimal text.
 * The digest functions make raw bytes first and pass them through `ToHex`.
 */
#include "core/crypto/digest.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "core/crypto/openssl_bytes.h"

namespace Zelvik {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
  // Sized by the algorithm, since OpenSSL writes the full digest: 16 bytes for MD5, which become
  // 32 digits.
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), openssl::Out(digest), nullptr, algorithm, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return ToHex(digest);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }

std::string Sha1Hex(std::string_view bytes) { return HexDigest(EVP_sha1(), bytes); }

std::string Sha256Hex(std::string_view bytes) { return HexDigest(EVP_sha256(), bytes); }

std::string HmacSha1Hex(std::string_view key, std::string_view bytes) {
  std::string code(EVP_MD_get_size(EVP_sha1()), '\0');
  if (!HMAC(EVP_sha1(), key.data(), openssl::Size(key), openssl::In(bytes), bytes.size(), openssl::Out(code),
            nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return ToHex(code);
}

std::string ToHex(std::string_view bytes) {
  std::string digits;
  // Read as unsigned, because a negative `char` would be printed with a minus sign. The width of 2
  // keeps the leading zero: 10 becomes "0a".
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string FromHex(std::string_view digits) {
  std::string bytes(digits.size() / 2, '\0');
  std::size_t size = 0;
  const std::string terminated(digits);
  // The separator '\0' means that the digits stand without one between the pairs. OpenSSL stops at
  // the first NUL, so the length is compared too: "ab", a NUL and "c" yield 1 byte, and 2 is not
  // 4.
  if (!OPENSSL_hexstr2buf_ex(openssl::Out(bytes), bytes.size(), &size, terminated.c_str(), '\0') ||
      size * 2 != digits.size()) {
    throw std::invalid_argument("the text is not hexadecimal");
  }
  return bytes;
}

}  // namespace Zelvik
