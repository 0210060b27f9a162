/*
 * Finds the version entry of the running channel and hands it to one stored callback. StartCheck
 * answers with nothing when Tools::IsHardCore holds, polls the remote configuration when IsEn
 * holds, and otherwise downloads the file; these paths end in Answer. A new check replaces the
 * callback without stopping a request or poll still under way, whose answer then goes to the newer
 * callback.
 */
#include "sdk/remote/check_version.h"

#include <algorithm>

#include "core/http/http_client.h"
#include "core/json/json_util.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "engine/reflect/declare.h"
#include "sdk/remote/remote_config.h"

namespace Z_SDK {

RECORD(VersionInfo) {
  FIELDS(name, update, version, forced, title, content, url);
  FIELDS(splash, expirationTime, showReview, excludeReviewVersion);
}
RECORD(VersionInfos) { FIELDS(data); }

std::optional<VersionInfo> VersionInfos::GetVersionInfo() const {
  const auto found = std::ranges::find(data, Tools::GetChannelStr(), &VersionInfo::name);
  return found == data.end() ? std::nullopt : std::optional(*found);
}

void CheckVersion::StartCheck(Callback _action, const std::string& url) {
  action = std::move(_action);
  if (Tools::IsHardCore()) return Answer({});
  if (IsEn()) {
    AskRemoteConfig();
    return;
  }
  if (url.empty()) return Answer({});
  HttpClient::Get(url, [self = Ref<CheckVersion>(this)](const HttpRet& reply) {
    if (reply.isOk()) return self->Answer(GetCurVersionInfo(reply.text()));
    Log::i("Version Url Request Error");
    self->Answer({});
  });
}

bool CheckVersion::IsEn() { return Tools::IsOverseasStore() || Tools::Channel() == ChannelID::Infinix; }

std::optional<VersionInfo> CheckVersion::GetCurVersionInfo(const std::string& versionStr) {
  // Text that does not parse counts as an empty list, so it ends like a channel without an entry.
  return JsonUtil::FromJson<VersionInfos>(versionStr).value_or(VersionInfos()).GetVersionInfo();
}

Routine CheckVersion::AskRemoteConfig() {
  constexpr int kChecks = 30;
  // The flag is read before each of at most 30 waits, and once more below in case it was set
  // during the last.
  for (int check = 0; check < kChecks && !RemoteConfig::isFetchComplete(); ++check) co_await 1s;
  if (RemoteConfig::isFetchComplete()) {
    Answer(GetCurVersionInfo(RemoteConfig::GetVersion().value_or("")));
  } else {
    Log::i("RemoteConfig Version Time Out");
    Answer({});
  }
}

void CheckVersion::Answer(const std::optional<VersionInfo>& info) {
  // A copy, because the callback may start the next check.
  if (const Callback callback = action) callback(info);
}

}  // namespace Z_SDK
