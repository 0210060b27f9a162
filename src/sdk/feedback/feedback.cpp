#include "sdk/feedback/feedback.h"

#include "core/platform/application.h"
#include "engine/json/json.h"
#include "engine/reflect/declare.h"
#include "sdk/feedback/chat_delivery.h"
#include "sdk/feedback/email_feedback.h"
#include "sdk/feedback/report_fields.h"

namespace Z_SDK {

RECORD(FeedBackWebHookAsset) { FIELDS(dingtalkWebhookUrl, feishuWebhookUrl, wechatWebhookUrl, timeOut); }

namespace {

TextMap ChatFields(const std::string& contact, const std::string& feedback) {
  TextMap fields = ReportFields(contact);
  fields[kContentLabel] = feedback;
  return fields;
}

std::string Title() { return std::string(Application::productName) + " Bug"; }

Json DingtalkMarkdownBody(const TextMap& fields, const std::string& dataUrl) {
  std::string text;
  for (const auto& [label, value] : fields) text += "- " + label + value + "\n";
  text += "- [点击下载存档](" + dataUrl + ")";
  return {{"msgtype", "markdown"},
          {"markdown", {{"title", Title()}, {"text", text}}},
          {"at", {{"isAtAll", true}}}};
}

Json FeishuPostBody(const TextMap& fields, const std::string& dataUrl) {
  Json rows;
  const auto addRow = [&](const Json& element) { rows.push_back(Json::array({element})); };
  addRow({{"tag", "at"}, {"user_id", "all"}});
  for (const auto& [label, value] : fields) addRow({{"tag", "text"}, {"text", "▪" + label + value}});
  addRow({{"tag", "a"}, {"text", "▪[点击下载存档]"}, {"href", dataUrl}});
  return {{"msg_type", "post"},
          {"content", {{"post", {{"zh_cn", {{"title", Title()}, {"content", rows}}}}}}}};
}

constexpr ChatRoute kDingtalk{&FeedBackWebHookAsset::dingtalkWebhookUrl, DingtalkMarkdownBody, "errcode"};
constexpr ChatRoute kFeishu{&FeedBackWebHookAsset::feishuWebhookUrl, FeishuPostBody, "StatusCode"};

}  // namespace

// Every route of one report carries the save data of the moment it was sent, however long the ones before
// it took.
void FeedBack::Send(const std::string& _contact, const std::string& _feedback, FeedbackCallback _callBack) {
  const CosZipUtil::StagedArchive save = ChatDelivery::CopySave();
  const auto finish = [=](bool delivered) {
    if (_callBack) _callBack(delivered);
    if (!delivered) EmailFeedback::Send(_contact, _feedback, save ? save->Copy() : "");
  };
  const TextMap fields = ChatFields(_contact, _feedback);
  ChatDelivery{kDingtalk, fields,
               [=](bool delivered) {
                 delivered ? finish(true) : ChatDelivery{kFeishu, fields, finish, save}.UpData();
               },
               save}
      .UpData();
}

void DingtalkFeedback::Send(const std::string& _contact, const std::string& _feedback,
                            FeedbackCallback _callBack) {
  ChatDelivery{kDingtalk, ChatFields(_contact, _feedback), std::move(_callBack), ChatDelivery::CopySave()}
      .UpData();
}

void FeishuFeedback::Send(const std::string& _contact, const std::string& _feedback,
                          FeedbackCallback _callBack) {
  ChatDelivery{kFeishu, ChatFields(_contact, _feedback), std::move(_callBack), ChatDelivery::CopySave()}
      .UpData();
}

}  // namespace Z_SDK
