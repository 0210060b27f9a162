#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Z_SDK {

/// The temporary key that requests to the object store are signed with.
struct CosCredential {
  /// Names are in lower case.
  using SignedHeaders = std::map<std::string, std::string>;

  /// The value of the header "Authorization". `path` is not percent-encoded.
  std::string Sign(const std::string& method, std::string_view path, const SignedHeaders& headers) const;

  std::string secretId, secretKey;
  std::string keyTime;  ///< "start;end", in Unix seconds
  std::string token;
};

}  // namespace Z_SDK
