/*
 * Builds the JSON body of a key request, whose credential is an encrypted claim of the time and
 * the access path.
 */
#include "sdk/cloud/cos_post_data.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/json/json_util.h"
#include "core/user/user_data.h"
#include "engine/reflect/declare.h"
#include "sdk/cloud/cloud_settings.h"

namespace Z_SDK {

RECORD(COSPostData) { FIELDS(action, credential); }

std::string COSPostData::GetBytes(int time, const std::string& openid, const std::string& type,
                                  bool /*isShowLog*/) {
  const CloudSettings settings = CloudSettings::Load();
  // No other secret stands in: the user record's key ships with the game.
  if (settings.credentialKey.empty()) throw std::runtime_error("CloudStorage.credentialKey is not set");
  // With marker m, time 1700000000 and path other/data/u1, the claim is
  // m:1700000000:other/data/u1.
  const std::string claim = fmt::format("{}:{}:{}", settings.credentialMarker, time, openid);
  // Filled by position: type becomes action and the encrypted claim becomes credential, so the
  // order of the members matters.
  return JsonUtil::ToJson(COSPostData{type, AesEncrypt_ECB(claim, settings.credentialKey)});
}

std::string COSPostData::AesEncrypt_ECB(std::string_view str, std::string_view key) {
  return UserData::AesEncrypt_ECB(str, key);
}

std::string COSPostData::AesDecrypt_ECB(std::string_view str, std::string_view key) {
  return JsonUtil::AesDecrypt_ECB(str, key);
}

}  // namespace Z_SDK
