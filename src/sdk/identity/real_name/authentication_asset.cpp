#include "sdk/identity/real_name/authentication_asset.h"

#include <algorithm>

#include "core/http/http_client.h"
#include "core/timers/delay_call_action.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "sdk/config/record_lookup.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/identity_service.h"
#include "sdk/identity/real_name/authentication.h"

namespace Zelvik {

using AuthenticationCfg::DataItem;
using AuthenticationCfg::RootName;
using GameTag = AuthenticationAsset::GameTag;
namespace Flow = Z_SDK::Authentication_Flow;

ENUM(GameTag, 通用);
RECORD(AuthenticationAsset) {
  FIELDS(netCfg, appID, secretKey, bizId, isTest, appID_test, secretKey_test, bizId_test);
}
RECORD(DataItem) { FIELDS(name, appID, secretKey, bizId); }
RECORD(RootName) { FIELDS(data, selfAntiAddiction); }

namespace {

constexpr int kTriesInARow = 2;
constexpr float kPauseSeconds = 3;
constexpr int kOtherTitles = 4;

const DataItem* SelectEntry(const RootName& settings, GameTag netCfg) {
  if (netCfg == GameTag::通用) return settings.GetByName("universal");
  const int tag = static_cast<int>(netCfg);
  if (tag < 1 || tag > kOtherTitles) return settings.data.empty() ? nullptr : &settings.data.front();
  const std::vector<std::string> titles = Z_SDK::IdentityService::Load().otherTitles;
  return tag <= std::ssize(titles) ? settings.GetByName(titles[tag - 1]) : nullptr;
}

void FetchSettings(const std::string& url, int triesLeft) {
  const auto onReply = [url, triesLeft](const HttpRet& reply) {
    if (reply.isOk()) return AuthenticationAsset::ApplySettings(reply.text());
    if (triesLeft > 1) return FetchSettings(url, triesLeft - 1);
    DelayCallAction::Instance().DelayStart(kPauseSeconds, AuthenticationAsset::OnAfterSceneLoadRuntimeMethod);
  };
  HttpTools::Get(url, onReply, {}, 1, HttpBase::kDefaultTimeOut)->service = "identity settings";
}

}  // namespace

void AuthenticationAsset::ApplySettings(const std::string& reply) {
  if (const auto settings = JsonUtil::FromJson<RootName>(reply)) {
    if (const DataItem* entry = SelectEntry(*settings, AuthenticationAsset::GetConfig()->netCfg)) {
      Authentication::InForce() = {entry->appID, entry->secretKey, entry->bizId};
    }
    Flow::isUseSelf() = settings->selfAntiAddiction;
  }
  Flow::isReqAuthenticationOk() = true;
}

const DataItem* RootName::GetByName(std::string_view name) const {
  const auto entry = std::ranges::find(data, name, &DataItem::name);
  return entry == data.end() ? nullptr : &*entry;
}

const AuthenticationAsset* AuthenticationAsset::GetConfig() {
  auto& m_config = RunLocal<std::optional<AuthenticationAsset>>();
  if (!m_config) m_config = Z_SDK::FindRecord<AuthenticationAsset>("AuthenticationAsset");
  if (!m_config) LogWarning("未发现实名认证配置文件");
  return m_config ? &*m_config : nullptr;
}

void AuthenticationAsset::OnAfterSceneLoadRuntimeMethod() {
  const std::string host = Z_SDK::IdentityService::Load().settingsHost;
  if (Z_SDK::AuthData::IsUseAuthUser() && !Flow::isAuth() && GetConfig() && !host.empty()) {
    FetchSettings("https://" + host + "/api/get_authentication_setting.php", kTriesInARow);
  } else {
    Flow::isReqAuthenticationOk() = true;
  }
}

}  // namespace Zelvik
