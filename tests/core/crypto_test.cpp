/*
 * Checks the encryption, Base64 and digest helpers against fixed values from elsewhere and by
 * round trips, and then feeds them damaged input, which they must refuse by throwing.
 */
#include <gtest/gtest.h>

#include "core/crypto/aes.h"
#include "core/crypto/base64.h"
#include "core/crypto/digest.h"

namespace Zelvik {
namespace {

constexpr std::string_view kKey = "000102030405060708090a0b0c0d0e0f";

TEST(CryptoTest, AesGcmOpensAMessageOfAnIndependentImplementation) {
  // Made with Java's own AES/GCM/NoPadding, with the nonce "twelve bytes".
  EXPECT_EQ(AesGcm::Decrypt("dHdlbHZlIGJ5dGVztc2oMkhHsLaMM/Yh3Yc/kd9SbOoVVk8P4VOipw3o4RmLWWwN", kKey),
            R"({"name":"快递员"})");
}

TEST(CryptoTest, AesGcmNeverRepeatsItselfAndRefusesEveryChange) {
  const std::string sealed = AesGcm::Encrypt("parcel", kKey);
  // Equal text under an equal key must still differ, which needs a fresh nonce for each call.
  EXPECT_NE(AesGcm::Encrypt("parcel", kKey), sealed);
  EXPECT_EQ(AesGcm::Decrypt(sealed, kKey), "parcel");
  EXPECT_EQ(AesGcm::Decrypt(AesGcm::Encrypt("", kKey), kKey), "");

  const std::string bytes = Base64::Decode(sealed);
  // The sealed form is a 12-byte nonce, the ciphertext, as long as the 6-byte text, and a 16-byte
  // tag.
  ASSERT_EQ(bytes.size(), 12u + 6 + 16);
  // Flips one bit in each byte in turn, so nonce, ciphertext and tag are all covered, and also
  // tries every shorter prefix, from 0 to 33 bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    changed[i] ^= 1;
    EXPECT_ANY_THROW(AesGcm::Decrypt(Base64::Encode(changed), kKey)) << i;
    EXPECT_ANY_THROW(AesGcm::Decrypt(Base64::Encode(bytes.substr(0, i)), kKey)) << i;
  }
  // The third key has the right length of 32 characters but contains a space; the fourth is one
  // digit short.
  for (const char* key :
       {"", "0001", "00010203040506070809 a0b0c0d0e0f", "000102030405060708090a0b0c0d0e0"}) {
    EXPECT_THROW(AesGcm::Encrypt("parcel", key), std::invalid_argument) << key;
  }
}

TEST(CryptoTest, Base64IsStrictExceptAboutWhiteSpace) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\xfe\0", 3), "//4A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
  }
  // In order: padding missing, too much padding, data after padding, padding in the middle, and
  // characters outside the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zm9v", "Z=g=", "Zm9*", "Zm9v----"}) {
    EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
  }
}

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace Zelvik
