/*
 * Builds the object store's authorization value in two HMAC-SHA1 steps: the secret key signs the
 * key's time span, and the result signs a digest of the request.
 */
#include "sdk/cloud/object_store/credentials.h"

#include <fmt/format.h>

#include <vector>

#include "core/crypto/digest.h"
#include "core/text/conversions.h"
#include "engine/net/web_form.h"

namespace Z_SDK {

std::string CosCredential::Sign(const std::string& method, std::string_view path,
                                const SignedHeaders& headers) const {
  std::vector<std::string> names, pairs;
  // The map's sorted order gives names and pairs the same sequence: "content-length;host" goes
  // with "content-length=5&host=...".
  for (const auto& [name, value] : headers) {
    names.push_back(name);
    pairs.push_back(name + "=" + UrlEscape(value));
  }
  // The empty line is the query.
  const std::string httpString = fmt::format("{}\n{}\n\n{}\n", ToLower(method), path, fmt::join(pairs, "&"));
  // The hexadecimal text of this HMAC, not its raw bytes, is the key of the next one.
  const std::string signKey = HmacSha1Hex(secretKey, keyTime);
  const std::string signature =
      HmacSha1Hex(signKey, fmt::format("sha1\n{}\n{}\n", keyTime, Sha1Hex(httpString)));
  return fmt::format(
      "q-sign-algorithm=sha1&q-ak={0}&q-sign-time={1}&q-key-time={1}&q-header-list={2}&q-url-param-list="
      "&q-signature={3}",
      secretId, keyTime, fmt::join(names, ";"), signature);
}

}  // namespace Z_SDK
