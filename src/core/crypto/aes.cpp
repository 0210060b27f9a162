/*
 * Encrypts and decrypts whole messages with AES through OpenSSL. `Cipher` wraps one context for
 * one message: the constructor sets algorithm, key and vector, then `Run` feeds the text through
 * and finishes. The `Aes` functions use it with ECB or CBC, the `AesGcm` ones add a nonce and a
 * tag. For GCM the order matters: the expected tag goes in before `Run`, and a new tag comes out
 * after it.
 */
#include "core/crypto/aes.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "core/crypto/base64.h"
#include "core/crypto/digest.h"
#include "core/crypto/openssl_bytes.h"

namespace Zelvik {
namespace {

using namespace openssl;

constexpr int kBlockSize = 16;

// OpenSSL reports success here as 1 and failure as 0 or a negative number, so a test for non-zero
// would let some failures through.
void Check(int result, const char* failure) {
  if (result != 1) throw std::runtime_error(failure);
}

/// One message through AES.
class Cipher {
 public:
  // The values go straight to OpenSSL, which takes 0 for decryption and 1 for encryption.
  enum Direction { kDecrypt, kEncrypt };

  Cipher(Direction direction, std::string_view mode, std::string_view key, std::string_view vector) {
    // The name doubles as the check of the key's length: 16 bytes give "AES-128-GCM", while 5 give
    // "AES-40-GCM", which OpenSSL does not know.
    const std::string name = fmt::format("{}-{}-{}", AesGcm::ALGORITHM_NAME, key.size() * 8, mode);
    const EVP_CIPHER* algorithm = EVP_get_cipherbyname(name.c_str());
    if (!algorithm) throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    Check(EVP_CipherInit_ex(context_.get(), algorithm, nullptr, nullptr, nullptr, direction),
          "AES is not available");
    if (mode == "GCM") {
      // The nonce's length must be set after the algorithm is chosen and before the nonce is
      // given, hence the two init calls.
      Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_IVLEN, Size(vector), nullptr), "bad nonce");
    }
    Check(EVP_CipherInit_ex(context_.get(), nullptr, nullptr, In(key), In(vector), direction), "bad key");
  }

  std::string Run(std::string_view input) {
    constexpr const char* kFailure = "the text is damaged or was made with another key";
    // Padding can add up to a whole block: 16 bytes of plain text become 32. The resize below cuts
    // off what was not used.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    Check(EVP_CipherUpdate(context_.get(), Out(output), &body, In(input), Size(input)), kFailure);
    // Wrong padding or a GCM tag that does not match shows up here, so the output decrypted so far
    // is discarded with the exception.
    Check(EVP_CipherFinal_ex(context_.get(), Out(output) + body, &tail), kFailure);
    output.resize(body + tail);
    return output;
  }

  void ExpectTag(std::string tag) {
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, Size(tag), Out(tag)), "bad tag");
  }

  std::string Tag() {
    std::string tag(AesGcm::TAG_LEN, '\0');
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, Size(tag), Out(tag)), "no tag");
    return tag;
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free};
};

Cipher Padded(Cipher::Direction direction, std::string_view key, CipherMode mode) {
  return Cipher(direction, mode == CipherMode::ECB ? "ECB" : "CBC", key, std::string(kBlockSize, '\0'));
}

}  // namespace

std::string Aes::Encrypt(std::string_view plain, std::string_view key, CipherMode mode) {
  return Padded(Cipher::kEncrypt, key, mode).Run(plain);
}

std::string Aes::Decrypt(std::string_view cipher, std::string_view key, CipherMode mode) {
  return Padded(Cipher::kDecrypt, key, mode).Run(cipher);
}

std::string AesGcm::Encrypt(std::string_view plainText, std::string_view secretKey) {
  std::string nonce(NONCE_LEN, '\0');
  Check(RAND_bytes(Out(nonce), NONCE_LEN), "no random bytes are available");
  Cipher cipher(Cipher::kEncrypt, "GCM", FromHex(secretKey), nonce);
  // A statement of its own, because the operands of `+` have no fixed order and `Tag` must come
  // after `Run`.
  const std::string body = cipher.Run(plainText);
  return Base64::Encode(nonce + body + cipher.Tag());
}

std::string AesGcm::Decrypt(std::string_view cipherText, std::string_view secretKey) {
  const std::string message = Base64::Decode(cipherText);
  // An empty plain text still makes 28 bytes, 12 of nonce and 16 of tag.
  if (message.size() < NONCE_LEN + TAG_LEN) throw std::invalid_argument("the text is too short for AES-GCM");
  return Open(message.substr(NONCE_LEN), message.substr(0, NONCE_LEN), FromHex(secretKey));
}

std::string AesGcm::Open(std::string_view sealed, std::string_view nonce, std::string_view key) {
  if (sealed.size() < TAG_LEN) throw std::invalid_argument("the text is too short for AES-GCM");
  // The check above keeps this unsigned subtraction from wrapping. With 21 bytes sealed, the tag
  // starts at 5.
  const std::size_t tagAt = sealed.size() - TAG_LEN;
  Cipher cipher(Cipher::kDecrypt, "GCM", key, nonce);
  cipher.ExpectTag(std::string(sealed.substr(tagAt)));
  return cipher.Run(sealed.substr(0, tagAt));
}

}  // namespace Zelvik
