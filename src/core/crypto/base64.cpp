/*
 * Converts between bytes and Base64 with OpenSSL's block functions, and adds the checks and the
 * trimming that these leave to the caller.
 */
#include "core/crypto/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "core/crypto/openssl_bytes.h"

namespace Zelvik::Base64 {

using namespace openssl;

std::string Encode(std::string_view bytes) {
  // Four digits for each three bytes begun, and one place for the NUL that OpenSSL writes: 4 bytes
  // need 8 + 1.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::string Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::size_t firstFill = std::min(digits.find('='), digits.size());
  const std::size_t fill = digits.size() - firstFill;

  // OpenSSL reads "=" as a zero digit wherever it stands, and forgives a "-" at the end.
  const bool wellFormed = digits.size() % 4 == 0 && fill <= 2 && digits.find('-') == std::string::npos &&
                          digits.find_first_not_of('=', firstFill) == std::string::npos;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!wellFormed || EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) != Size(bytes)) {
    throw std::invalid_argument("the text is not Base64");
  }
  // OpenSSL counts fill as zero bytes. "TQ==" decodes to 3 bytes, and its fill of 2 leaves 1.
  bytes.resize(bytes.size() - fill);
  return bytes;
}

}  // namespace Zelvik::Base64
