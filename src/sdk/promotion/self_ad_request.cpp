/*
 * Asks one of two sources for a promotion and passes it to the pop-up. An overseas store reads the
 * remote configuration once its fetch is complete; elsewhere the service is asked over HTTP and
 * its answer is checked by OfferIn. Both ways end in Pop_SelfAD::OpenSelfAD, which ignores a
 * promotion with an empty text.
 */
#include "sdk/promotion/self_ad_request.h"

#include "core/http/http_client.h"
#include "core/json/json_util.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/timers/delay_call_action.h"
#include "engine/json/parse_json.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/promotion/pop_self_ad.h"
#include "sdk/promotion/self_ad_cfgs.h"
#include "sdk/promotion/self_promotion.h"
#include "sdk/remote/remote_config.h"

namespace Z_SDK::SelfADRequest {
namespace {

Routine ReadRemoteConfig(const Object&) {
  const Until fetched{RemoteConfig::isFetchComplete};
  co_await fetched;
  // A missing key and an empty text count alike as no promotion.
  const std::string text = RemoteConfig::GetString("Self_AD").value_or("");
  if (text.empty()) co_return;
  Log::i("Self_AD:" + text);
  if (const auto entries = JsonUtil::FromJson<SelfADCfgs>(text)) {
    // All three texts are empty when no entry aims here, and OpenSelfAD then does nothing.
    const Promotion chosen = entries->GetInfo();
    Pop_SelfAD::OpenSelfAD(chosen.AppName, chosen.ImageUrl, chosen.DownUrl);
  }
}

void OnServiceAnswer(const HttpRet& reply) {
  if (!reply.isOk()) return;
  if (const auto offer = OfferIn(reply.text()))
    Pop_SelfAD::OpenSelfAD(offer->AppName, offer->ImageUrl, offer->DownUrl);
}

}  // namespace

void Init() { Tools::IsOverseasStore() ? FirebaseRequest() : UrlRequest(); }

void FirebaseRequest() { ReadRemoteConfig(Zelvik::DelayCallAction::Instance()); }

void UrlRequest() {
  if (!Authentication_Flow::IsEn()) AskService();
}

std::optional<Promotion> OfferIn(const std::string& answer) {
  // Not const, since looking up a missing member adds it as null, which the lambda below then
  // reads as empty.
  Json tree = ParseJsonOrNull(answer);
  if (!tree.is_object()) return std::nullopt;
  const auto member = [&](const char* name) {
    return tree[name].is_string() ? tree[name].get<std::string>() : "";
  };
  if (!AimsAtThisApp(member("packageName"))) return std::nullopt;
  return Promotion{member("AppName"), member("ImageUrl"), member("DownUrl")};
}

void AskService() {
  const std::string host = SelfPromotion::Load().host;
  if (!host.empty()) HttpClient::Get("https://" + host + "/api/app_ad.php", OnServiceAnswer);
}

}  // namespace Z_SDK::SelfADRequest
