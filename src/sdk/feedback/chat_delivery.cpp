#include "sdk/feedback/chat_delivery.h"

#include "core/json/packaged_record.h"
#include "core/timers/delay_call_action.h"
#include "engine/base/log.h"
#include "engine/json/parse_json.h"
#include "engine/net/web_request.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/cos_zip_util.h"

namespace Z_SDK {
namespace {

FeedBackWebHookAsset WebHooks() { return LoadPackagedRecord<FeedBackWebHookAsset>("FeedBackWebHookAsset"); }

// Not through `HttpClient`, which logs the address of a call that fails.
Routine SendMarkDownMessage(const Object&, ChatDelivery delivery, std::string dataUrl) {
  HttpRequest post{.method = "POST",
                   .url = delivery.GetUrl(),
                   .timeOut = Seconds(WebHooks().timeOut),
                   .service = "chat webhook"};
  SetHeader(post.headers, "Content-Type", "application/json");
  post.body = JsonUtil::ToJson(delivery.route.makeBody(delivery.fields, dataUrl));
  WebRequest request(std::move(post));
  while (!request.IsDone()) co_await NextFrame();

  const HttpResponse& response = request.response();
  delivery.OnCallBack(response.ok() && IsAccepted(response.body, delivery.route.statusMember));
  if (response.ok()) LogInfo("Response: " + response.body);
}

}  // namespace

bool IsAccepted(const std::string& reply, const char* statusMember) {
  Json answer = ParseJsonOrNull(reply);
  return answer.is_object() && answer[statusMember].is_number_integer() && answer[statusMember] == 0;
}

void ChatDelivery::UpData() const {
  if (GetUrl().empty()) return OnCallBack(false);
  const auto onUploaded = [*this](const CosRet& upload) {
    if (!upload.IsSuc()) return OnCallBack(false);
    SendMarkDownMessage(Zelvik::DelayCallAction::Instance(), *this, upload.putFullUrl);
  };
  const auto onZipped = [*this, onUploaded](bool ready) {
    ready ? CosMgr::Instance().PutBugData(save, onUploaded) : OnCallBack(false);
  };
  CosZipUtil::Pack(save, onZipped);
}

CosZipUtil::StagedArchive ChatDelivery::CopySave() {
  CosMgr::Instance().Init(CosMgr::CosProjectName::other);
  return CosZipUtil::Stage();
}

std::string ChatDelivery::GetUrl() const { return WebHooks().*route.address; }

void ChatDelivery::OnCallBack(bool isSuc) const {
  if (callBack) callBack(isSuc);
}

}  // namespace Z_SDK
