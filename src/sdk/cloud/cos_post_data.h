#pragma once

#include <string>
#include <string_view>

namespace Z_SDK {

/// The body of a key request.
struct COSPostData {
  /// Asks for the right `type` ("put" or "get") below the access path `openid`. Throws when the credential
  /// key is unset or no AES key.
  static std::string GetBytes(int time, const std::string& openid, const std::string& type,
                              bool isShowLog = false);

  // To and from Base64, under the bytes of `key`. The empty text stays empty.
  static std::string AesEncrypt_ECB(std::string_view str, std::string_view key);
  static std::string AesDecrypt_ECB(std::string_view str, std::string_view key);

  std::string action;
  std::string credential;  ///< "marker:time:access path", encrypted
};

}  // namespace Z_SDK
